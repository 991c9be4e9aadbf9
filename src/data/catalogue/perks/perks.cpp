/*
 * Turns perk rows into PerkModel objects. Names become enums, the five level columns become one
 * list, and the passive stats become a support model. The functions that list models from the
 * database differ in the rows they select and share GetPerkModelFromDB for the conversion. Package
 * files under "Config/Perk" hold finished models instead and skip that step. Draw weights sit in a
 * table of their own, which is searched each time a weight is asked for.
 */
#include "data/catalogue/perks/perks.h"

#include "data/catalogue/catalogue_query.h"
#include "engine/assets/package.h"
#include "engine/reflect/json.h"
#include "foundation/util/string_utils.h"

using namespace Catalogue;

namespace {

std::vector<PerkType> ParsePerkList(const std::string& names) {
    // Splitting an empty text could give one empty name, and a perk with any condition counts as
    // an evolution.
    if (names.empty()) return {};
    return BuildEach(StringUtils::Split(names, ','), Named<PerkType>);
}

// The perk has only the levels for which every one of its stats has a value.
Shared<PerkStatSupportModel> PassiveLevels(const std::vector<PassiveStatDetail>& stats) {
    auto passive = MakeShared<PerkStatSupportModel>();
    for (const PassiveStatDetail& stat : stats) {
        passive->m_Stats.push_back({Named<PerkStatSupport>(stat.passive_stat), stat.passive_values});
        // totalLevel starts at 5 and only shrinks: stats with 5 and 3 values give 3 levels, while
        // 7 values still give 5.
        passive->totalLevel = std::min(passive->totalLevel, static_cast<int>(stat.passive_values.size()));
    }
    return passive;
}

std::vector<Shared<PerkModel>> ModelsOf(const std::vector<Shared<DBPerk>>& rows) {
    return BuildEach(rows, [](const auto& row) { return DBHelper::GetPerkModelFromDB(*row); });
}

}  // namespace

int PerkModel::GetPerkChance(int worldId) const {
    const auto chance = DBHelper::GetPerkChance(m_NameCode);
    if (!chance) return 0;
    const int weight = chance->data.GetOr(std::to_string(worldId));
    // With weights of 10 for "0" and 25 for "3", world 3 gets 25 and world 4 gets 10. A world
    // listed with 0 also gets 10, so a zero entry does not keep the perk out of that world.
    return weight > 0 ? weight : chance->data.GetOr("0");
}

namespace DBHelper {

std::vector<Shared<DBPerk>> GetListDBPerks() {
    return GetList<DBPerk>();
}

Shared<DBPerk> GetDBPerkByNameCode(std::string_view nameCode) {
    // Compares row by row instead of searching by key, as GetPerkChance does.
    return GetFirstWhere<DBPerk>(
        [&](const DBPerk& row) { return StringUtils::CompareStringAlphabet(row.name_code, nameCode, true); });
}

std::vector<Shared<DBPerkChance>> GetListPerkChances() {
    return GetList<DBPerkChance>();
}

Shared<DBPerkChance> GetPerkChance(const std::string& perkName) {
    return FindItem<DBPerkChance>(perkName);
}

Shared<PerkModel> GetPerkModelFromDB(const DBPerk& row) {
    auto perk = MakeShared<PerkModel>();
    perk->m_NameCode = row.name_code;
    perk->m_PerkName = Named<PerkType>(row.name_code);
    perk->m_Category = NamedInAnyCase<PerkCategory>(row.category);
    perk->world_unlock = row.act_unlock;
    perk->m_PerkCondition = ParsePerkList(row.perk_cond);
    perk->m_ListUpgrade = ParsePerkList(row.upgrade_info);
    // Empty levels are skipped and later ones move up: with only levels 1, 2 and 4 filled, the
    // fourth is read as level 3. Rows must fill their levels without gaps.
    for (const auto& level : {row.active_lv1, row.active_lv2, row.active_lv3, row.active_lv4, row.active_lv5})
        if (level) perk->m_ActivePerkStats.push_back(*level);
    // Without passive stats the pointer stays null, so readers have to test it.
    if (row.passive_level_values && row.passive_level_values->stats)
        perk->m_PassivePerkStats = PassiveLevels(*row.passive_level_values->stats);
    // Without this block the model keeps its default detection range of 8. With it, the row's
    // value replaces the default, even when it is 0.
    if (const auto& data = row.data) {
        perk->m_IsFromEquipment = data->equipment > 0;
        perk->m_IsHeroUnique = data->hero > 0;
        perk->m_DetectRange = data->detect_range;
        perk->priority = data->priority;
        perk->m_Data = data->additionalData;
    }
    return perk;
}

Shared<PerkModel> GetPerkModelByNameCode(std::string_view nameCode) {
    const auto row = nameCode.empty() ? nullptr : GetDBPerkByNameCode(nameCode);
    return row ? GetPerkModelFromDB(*row) : nullptr;
}

Shared<PerkModel> GetPerkModelByPerkNameType(PerkType perkType) {
    return GetPerkModelByNameCode(EnumName(perkType));
}

// The two enums meet through their names: an equipment skill finds its perk only if a row carries
// the same name.
Shared<PerkModel> GetPerkModelByPerkNameType(EquipmentPerkSkill perkType) {
    return GetPerkModelByNameCode(EnumName(perkType));
}

std::vector<Shared<PerkModel>> GetListPerkModels() {
    return ModelsOf(GetListDBPerks());
}

std::vector<Shared<PerkModel>> GetListPerkModelsForActUnlock(int currentAct) {
    // Act 3 takes all perks with an unlock value up to 3, whereas GetListPerkModelsUnlockAtWorld
    // takes only those at exactly 3.
    return ModelsOf(GetListWhere<DBPerk>([&](const DBPerk& row) { return row.act_unlock <= currentAct; }));
}

std::vector<Shared<PerkModel>> GetListPerkModelsUnlockAtWorld(int worldId) {
    return ModelsOf(AllWith(&DBPerk::act_unlock, worldId));
}

// The files are written with the fields of PerkModel, not with the columns of DBPerk.
std::vector<Shared<PerkModel>> GetAllConfigLocalPerks() {
    return BuildEach(Package::List("Config/Perk", ".json"), [](const std::string& file) {
        return ShareCopy(FromJson<PerkModel>(Package::Load(file).value_or(""), JsonRules::Strict));
    });
}

Shared<PerkModel> GetConfigLocalPerk(std::string_view nameCode) {
    // An empty name and an absent file both give null.
    const auto text = nameCode.empty() ? std::nullopt : Package::Find(fmt::format("Config/Perk/{}.json", nameCode));
    return text ? ShareCopy(FromJson<PerkModel>(*text, JsonRules::Strict)) : nullptr;
}

}  // namespace DBHelper
