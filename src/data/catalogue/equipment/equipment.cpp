/*
 * Looks up catalogue equipment, its upgrade costs and its stat formulas, and builds item models
 * from them. A main stat is worked out in steps: the type picks a row of formulas, the rarity
 * picks one text from it, and the compiled text is run on the base value, level and rarity.
 * Compiled formulas are kept in a shared service, while item models are built anew on each call.
 */
#include "data/catalogue/equipment/equipment.h"

#include <unordered_map>

#include "data/catalogue/catalogue_query.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "foundation/text/formulas.h"

using namespace Catalogue;

namespace {

// An item list asks for hundreds of main stats at once, from a handful of formulas. Keyed by their text, they follow
// any change of the table.
struct CompiledStatFormulas {
    std::unordered_map<std::string, Formula> byText;
};

// The reference stays good while other formulas are added, because an unordered_map does not move
// its elements when it grows. Entries are not removed here, so a text that the table no longer
// uses stays in the map.
const Formula& Compiled(const std::string& text) {
    auto& formulas = Services::Get<CompiledStatFormulas>().byText;
    const auto known = formulas.find(text);
    if (known != formulas.end()) return known->second;
    return formulas.emplace(text, MyUtils::ParseFunc(text, {"base", "level", "rarity"})).first->second;
}

}  // namespace

const std::string& EquipmentStatData::GetDataByRarity(ItemRarity rarity) const {
    switch (MainRarity(rarity)) {
        case ItemRarity::UnCommon:
            return uncommon;
        case ItemRarity::Rare:
            return rare;
        case ItemRarity::Epic:
            return epic;
        case ItemRarity::Legendary:
            return legendary;
        case ItemRarity::Mythical:
            return mythical;
        // Takes Common and any value without a case of its own.
        default:
            return common;
    }
}

Shared<EquipmentModel> DBEquipment::MakeModel(bool withPerks) const {
    auto item = MakeShared<EquipmentModel>();
    item->m_NameCode = name_code;
    item->m_Type = NamedInAnyCase<EquipmentType>(type);
    item->special = special;
    item->main_stat = main_stat;
    item->m_Stats = stat_values;
    // Without perks the list is left as a new EquipmentModel has it, which spares the work when
    // the caller does not need them.
    if (withPerks) item->m_ListPerks = EquipmentPerkModel::GetListEquipmentPerkModel(perks);
    return item;
}

namespace DBHelper {

std::vector<Shared<DBEquipment>> GetListEquipment() {
    return GetList<DBEquipment>();
}

Shared<DBEquipment> GetEquipmentByNameCode(std::string_view nameCode) {
    return FindItem<DBEquipment>(nameCode);
}

std::vector<Shared<DBEquipment>> GetEquipmentBySpecial(int special) {
    return AllWith(&DBEquipment::special, special);
}

bool IsSpecialEquipment(std::string_view nameCode) {
    const auto row = GetEquipmentByNameCode(nameCode);
    return row && row->special > 0;
}

std::vector<Shared<DBEquipmentUpgrade>> GetListEquipmentUpgrades() {
    return GetList<DBEquipmentUpgrade>();
}

Shared<DBEquipmentUpgrade> GetEquipmentUpgradeByLevel(int level) {
    const auto row = FirstWith(&DBEquipmentUpgrade::level, level);
    // The result is never null. A missing level 3 costs 3 x 1200 = 3600 and 3 x 50 = 150 material,
    // with a ruby price of 0.
    return row ? row : DBEquipmentUpgrade::GetDefault(level);
}

OrderedMap<std::string, int> GetRandomMaterialEquipment(int count) {
    constexpr int kFirst = static_cast<int>(EquipmentType::weapon);
    constexpr int kLast = static_cast<int>(EquipmentType::boots);
    OrderedMap<std::string, int> materials;
    // Each unit is drawn on its own, so the amounts add up to `count` and a type that was not
    // drawn has no entry. A count of 0 or less gives an empty map.
    for (int i = 0; i < count; ++i) ++materials[EnumName(static_cast<EquipmentType>(Random::Range(kFirst, kLast + 1)))];
    return materials;
}

std::vector<Shared<DBEquipmentStat>> GetListEquipmentStats() {
    return GetList<DBEquipmentStat>();
}

Shared<DBEquipmentStat> GetEquipmentStatBy(std::string_view type, int level) {
    return GetFirstWhere<DBEquipmentStat>(
        [&](const DBEquipmentStat& row) { return row.type == type && row.level == level; });
}

Shared<EquipmentStatData> GetEquipmentStatData(std::string_view type) {
    // Takes the first row of the type whatever its level: growth by level comes from the formula,
    // not from choosing another row.
    const auto row = FirstWith(&DBEquipmentStat::type, type);
    return row ? row->values : nullptr;
}

std::string GetEquipmentCalcStat(EquipmentType type, ItemRarity rarity) {
    const auto formulas = GetEquipmentStatData(EnumName(type));
    return formulas ? formulas->GetDataByRarity(rarity) : "";
}

std::optional<float> CalcEquipmentMainStat(EquipmentType type, const Shared<StatValue>& baseValues, ItemRarity rarity,
                                           int level) {
    const std::string text = GetEquipmentCalcStat(type, rarity);
    // No formula gives no value, which a caller can tell apart from a stat of 0. Missing base
    // values do not stop the sum: they count as a base of 0.
    if (text.empty()) return std::nullopt;
    const float base = baseValues ? baseValues->GetStatValueByRarity(rarity) : 0;
    // The arguments must keep the order of the names given to ParseFunc. The formula was picked by
    // main rarity, but `rarity` goes in with its full number, so numbered steps can still differ.
    // With a text of "base + level * 2", a base of 10 and level 5 would give 20.
    return static_cast<float>(Compiled(text)(base, level, static_cast<int>(rarity)));
}

Shared<EquipmentModel> GetFakeEquipment(std::string_view nameCode, int rarity, int level,
                                        const std::string& playerUid) {
    const auto row = GetEquipmentByNameCode(nameCode);
    if (!row) return nullptr;
    // MakeModel sets no owner, rarity or level, so they are filled in here. m_Uid is not set,
    // which is why GetPlayerEquipmentByLevel adds it afterwards.
    auto item = row->MakeModel();
    item->m_PlayerUid = playerUid;
    item->m_Rarity = rarity;
    item->m_Level = level;
    return item;
}

Shared<EquipmentModel> GetPlayerEquipmentByLevel(const EquipmentModel& item, int level) {
    auto preview = GetFakeEquipment(item.m_NameCode, item.m_Rarity, level, item.m_PlayerUid);
    if (!preview) return nullptr;
    preview->m_Uid = item.m_Uid;
    // Taken from the item itself, replacing the catalogue's value that MakeModel put there. The
    // item passed in is not changed.
    preview->special = item.special;
    return preview;
}

}  // namespace DBHelper
