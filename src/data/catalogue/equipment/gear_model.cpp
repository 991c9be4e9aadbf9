/*
 * Works out what a piece of gear gives at its level and lays it out as stat rows for a screen. The
 * main stat goes through the level formula, while the lesser stats are shown raw.
 */
#include "data/catalogue/equipment/gear_model.h"

#include "engine/core/math.h"
#include "foundation/text/formulas.h"
#include "foundation/util/simple_log.h"

void GearModel::Normalize() {
    m_SubRarity = Clamp(m_SubRarity, 0, kMaxSubRarity);
}

// The copy has its sub-rarity clamped to 0 through kMaxSubRarity; the source stays as it is.
Shared<GearModel> GearModel::Clone() const {
    auto copy = ShareCopy(*this);
    copy->Normalize();
    return copy;
}

float GearModel::CalcPower() const {
    return GameUtils::CalcPowerItem(m_BasePower, m_Level, 1);
}

float GearModel::calcSupportValue(float baseStat) const {
    return GameUtils::CalcStat(baseStat, m_Level, 1);
}

float GearModel::calcMainSupportValue() const {
    if (m_MainStatSupport) return calcSupportValue(m_MainStatSupport->m_SupportValue);
    SimpleLog::Log("Null mainsupport", m_PlayerGearUId);
    return 0;
}

float GearModel::GetSupportValueByType(BaseStat type) const {
    // The main stat is looked at first, so it wins when a lesser stat has the same type. Among the
    // lesser ones the first match counts.
    if (m_MainStatSupport && m_MainStatSupport->m_SupportType == type) return m_MainStatSupport->m_SupportValue;
    const auto other = std::ranges::find(m_OthersStatSupport, type, &GearStatSupport::m_SupportType);
    return other == m_OthersStatSupport.end() ? 0 : other->m_SupportValue;
}

std::vector<ItemSupportData> GearModel::getListSupportData(const GearModel* compareTo) const {
    std::vector<ItemSupportData> rows;
    const auto addRow = [&](const GearStatSupport& support, bool growsWithLevel) {
        // Each gear scales by its own level, so two pieces with equal base values are still
        // compared at the levels they have.
        const auto shown = [&](const GearModel& gear, float raw) {
            return growsWithLevel ? gear.calcSupportValue(raw) : raw;
        };
        ItemSupportData row{EnumName(support.m_SupportType), shown(*this, support.m_SupportValue), "gear",
                            static_cast<int>(m_HeroClass)};
        if (compareTo) {
            const float theirs = shown(*compareTo, compareTo->GetSupportValueByType(support.m_SupportType));
            // A tie counts as Better. A stat that the other gear lacks enters the comparison with
            // a raw value of 0.
            row.displayType = row.value >= theirs ? SupportDataDisplayType::Better : SupportDataDisplayType::Worse;
        }
        rows.push_back(std::move(row));
    };
    if (m_MainStatSupport) addRow(*m_MainStatSupport, true);
    for (const GearStatSupport& support : m_OthersStatSupport) addRow(support, false);
    return rows;
}
