/*
 * Holds the rules of the patrol: when it opens, what each level pays, and how a claim is booked. A
 * normal claim through ReceivePatrol and a quick one through QuickReceive meet in GetPatrolReward,
 * which builds the pay table anew from the configuration, grants the loot, counts it for quests
 * and offers and saves. The table leaves the heroes out: their bonus is a separate rate that
 * CalcBonusPatrolRate stores in the patrol data and the claims pass in.
 */
#include "progression/patrol/patrol_utils.h"

#include <fmt/core.h>
#include "data/enums/game_feature.h"

#include "analytics/segments/user_segment_manager.h"
#include "backend/tasks/task_creator.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/features/feature_gate.h"
#include "data/patrol/patrol.h"
#include "data/quests/quest_counts.h"
#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/core/math.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/notifications/local_notification_mgr.h"
#include "foundation/text/formulas.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/string_utils.h"
#include "progression/quests/daily_quest_utils.h"
#include "progression/quests/game_achievement_ultis.h"
#include "rules/frame/operation.h"
#include "rules/grant/reward_grant.h"
#include "shop/offers/limited_offer_utils.h"

namespace PatrolUtils {
namespace {

constexpr int kDefaultLevels = 24;
constexpr char kAdditionalSlots[] = "additional_patrol_slots";

// The numbers of a configured text such as "1|2|3", or else `standard` of each level.
std::vector<int> LevelList(std::string_view key, int (*standard)(int level)) {
    std::vector<int> values;
    // A configured text replaces the standard list as a whole, whatever its length; Checked later
    // turns down one that is too short.
    if (const auto [isConfigured, text] = DBHelper::GetGameConfigString(key); isConfigured) {
        // A piece that is no number becomes 0 and keeps its place, so "5|x|7" gives 5, 0, 7 and
        // the later levels do not shift.
        for (const std::string& piece : StringUtils::Split(text, '|'))
            values.push_back(StringUtils::TryParseInt(piece).value_or(0));
    } else {
        for (int level = 1; level <= kDefaultLevels; ++level) values.push_back(standard(level));
    }
    return values;
}

// Every level needs its own entry: a short list is a mistake in the configuration, not a rule to repeat its last.
std::vector<int> Checked(std::string_view key, std::vector<int> values, int levels) {
    if (std::ssize(values) < levels)
        throw PatrolConfigError(
            fmt::format("\"{}\" lists {} entries where the patrol has {} levels", key, values.size(), levels));
    return values;
}

}  // namespace

bool IsUnlockPatrol() {
    if (!FeatureGate::IsUnlocked(GameFeature::Patrol)) return false;
    // The flag makes the reset happen once. It runs for whichever caller asks first,
    // ShouldShowNoti included, so this question can change the stored patrol.
    if (UserData::GetDataInt("patrol_unlock") == 0) {
        DBHelper::GetPatrolData()->ResetPatrol();
        UserData::SetDataInt("patrol_unlock", 1);
    }
    return true;
}

void CheckPatrol() {
    if (DBHelper::IsNewPatrolDay()) DBHelper::ResetQuickPatrol();
}

bool ShouldShowNoti() {
    if (!IsUnlockPatrol()) return false;
    if (!MyTimeManager::IsSynced()) {
        MyTimeManager::ReloadServerTime();
        return false;
    }
    return DBHelper::CanGetPatrol() ||
           (FeatureGate::IsUnlocked(GameFeature::QuickPatrol) && DBHelper::CanGetQuickPatrol());
}

Shared<BaseRewardData> GetPatrolReward(int level, float bonusPatrolRate, bool isQuickReceive,
                                       QuickPatrolType quickPatrolType) {
    // Comes before every change below, so a level that pays nothing, or a configuration error
    // thrown here, leaves the patrol time and the quest counts as they were.
    const Shared<OfferData> bundle = GetPatrolConfig().GetPatrolReward(level, std::max(bonusPatrolRate, 0.0f));
    if (!bundle) return nullptr;
    if (isQuickReceive && quickPatrolType == QuickPatrolType::Ad) {
        // A negative segment bonus counts as 0. With 0.5 the factor is 1.5, and 3001 gold becomes
        // 4501 after the cut to a whole number.
        const float bonus =
            1 + std::max(UserSegmentManager::getInstance().GetUserSegmentMonetizeAction().m_ResourceBonus_Patrol, 0.0f);
        bundle->exp = TruncateToInt(static_cast<float>(bundle->exp) * bonus);
        bundle->gold = TruncateToInt(static_cast<float>(bundle->gold) * bonus);
    }
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const Shared<PatrolData> patrol = DBHelper::GetPatrolData();
    if (!isQuickReceive) patrol->SetReceiveTime(MyTimeManager::Now());
    if (isQuickReceive) {
        DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::QuickPatrol, 1);
        QuestCounts::SeasonQuest(SeasonEventQuestType::QuickPatrol, 1);
        QuestCounts::SeasonDaily(SeasonEventDailyQuestType::QuickPatrol, 1);
        QuestCounts::MiniDaily(MiniEventDailyQuestType::QuickPatrol, 1);
    } else {
        DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::NormalPatrol, 1);
    }
    const Shared<BaseRewardData> reward = OfflineLogic::GetReward(
        bundle, gameData, "reward_patrol",
        {{"patrol_level", std::to_string(level)}, {"quick_patrol", isQuickReceive ? "true" : "false"}});
    // Both run for quick claims too, so a quick patrol counts as a patrol of either kind here,
    // while the daily quest above counts one kind only.
    QuestCounts::SeasonDaily(SeasonEventDailyQuestType::NormalPatrol, 1);
    QuestCounts::MiniDaily(MiniEventDailyQuestType::NormalPatrol, 1);
    GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::ClaimPatrolGold, bundle->gold);
    LimitedOfferUtils::RecordTrigger(*gameData, LimitedOfferUtils::TriggerType::ClaimPatrol, patrol->CountTotalClaim());
    OfflineLogic::SaveGranted(gameData, reward);
    return reward;
}

Shared<BaseRewardData> ReceivePatrol() {
    if (!DBHelper::CanGetPatrol()) return nullptr;
    // Read before the claim, because GetPatrolReward sets the receive time to now and the hours
    // patrolled start over.
    const int level = DBHelper::GetPatrolLevel();
    // The Ad type has no effect here: it is looked at only for quick claims.
    const Shared<BaseRewardData> reward =
        GetPatrolReward(level, DBHelper::GetPatrolBonusRate(), false, QuickPatrolType::Ad);
    // Raised after the reward is stored, so the offer trigger inside GetPatrolReward ran before
    // this claim was added; hence the further save.
    ++DBHelper::GetPatrolData()->count_claim_normal;
    DBHelper::SaveGameData(DBHelper::GetGameData());
    TKGameLog::LogEvent("patrol_claim", {{"level", level}, {"chapter_id", UserData::GetBestWorld()}});
    // The second takes the first's id, so only the hour's reminder stays.
    LocalNotificationMgr& notifications = LocalNotificationMgr::getInstance();
    notifications.SendNoti_PatrolFull(false);
    notifications.SendNoti_Patrol(60);
    return reward;
}

Shared<BaseRewardData> QuickReceive(QuickPatrolType quickPatrolType) {
    return GetPatrolReward(DBHelper::GetQuickPatrolLevel(), DBHelper::GetPatrolBonusRate(), true, quickPatrolType);
}

float HeroPatrolBonus(ItemRarity rarity, int evolve) {
    // A hero with `evolve` 0 or 1 gets one star's rate, one with 3 gets three times that, each on
    // top of the rarity's part.
    return GameUtils::GetPatrolBonusByRarity(rarity) +
           GameConfigManager::getInstance().CF_PATROL_RATE_EACH_STAR * static_cast<float>(std::max(evolve, 1));
}

void CalcBonusPatrolRate() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const Shared<PatrolData> patrol = DBHelper::GetPatrolData();
    float sum = 0;
    for (const std::string& name : patrol->list_hero_patrol) {
        const Shared<DBHeroConfig> config = DBHelper::GetHeroConfigByNameCode(name);
        const Shared<DBPlayerHero> owned = DBHelper::GetDBPlayerHeroByNameCode(name);
        // A name without a catalogue entry or an owned hero adds nothing.
        if (config && owned) sum += HeroPatrolBonus(static_cast<ItemRarity>(config->rarity), owned->evolve);
    }
    // The comparison also turns a sum that is not a number into 0.
    patrol->bonus_patrol_rate = sum > 0 ? sum : 0;
    DBHelper::SaveGameData(gameData);
    TaskCreator::AddTaskUpdateGameData();
}

int GetAdditionalSlot() {
    return UserData::GetDataInt(kAdditionalSlots, 0);
}

void SetAdditionalSlot(int increase) {
    const int bought = GetAdditionalSlot();
    // A negative count is treated as none: from -1, an increase of 1 gives 1, not 0.
    UserData::SetDataInt(kAdditionalSlots, bought < 0 ? increase : bought + increase);
}

bool CheckBoughtAdditionalPatrolSlots() {
    return GetAdditionalSlot() > 0;
}

PatrolConfig GetPatrolConfig() {
    using MyUtils::ParseConfigFunc;
    const Formula goldOf = ParseConfigFunc("fn_patrol_gold", "gold + (gold*(world-1)*0.1)", {"gold", "world"});
    const Formula expOf = ParseConfigFunc("fn_patrol_exp", "exp + (exp*(world-1)*0.1)", {"exp", "world"});
    const Formula materialOf = ParseConfigFunc("fn_patrol_material", "material", {"material", "world"});
    const Formula heroMaterialOf = ParseConfigFunc("fn_patrol_hero_material", "hero_material", {"hero_material"});
    const int levels = DBHelper::GetMaxPatrolLevel();
    const std::vector<int> gold = Checked("patrol_base_gold", GetListPatrolGold(), levels);
    const std::vector<int> exp = Checked("patrol_base_exp", GetListPatrolExp(), levels);
    const std::vector<int> material = Checked("patrol_base_material", GetListPatrolMaterial(), levels);
    const std::vector<int> equipment = Checked("patrol_base_equipment", GetListPatrolEquipment(), levels);
    const std::vector<int> heroMaterial = Checked("patrol_base_hero_material", GetListPatrolHeroMaterial(), levels);
    const int world = UserData::GetBestWorld();

    PatrolConfig config{DBHelper::GetQuickPatrolLevel(), levels, {}};
    // Entry i belongs to level i + 1. Checked has made sure of `levels` entries in every list, so
    // the index holds, and further entries are ignored. With the standard gold and the formula
    // written above, level 1 in world 3 pays 3000 + 3000 * 2 * 0.1 = 3600. Equipment alone skips
    // the formulas.
    for (size_t i = 0; std::ssize(config.list_config) < levels; ++i) {
        config.list_config.push_back({.patrol_gold = TruncateToInt(goldOf(gold[i], world)),
                                      .patrol_exp = TruncateToInt(expOf(exp[i], world)),
                                      .patrol_material = TruncateToInt(materialOf(material[i], world)),
                                      .patrol_equipment = equipment[i],
                                      .patrol_hero_material = TruncateToInt(heroMaterialOf(heroMaterial[i]))});
    }
    return config;
}

std::vector<int> GetListPatrolGold() {
    // Totals, not steps: level 2 stands for 6000 in all, and its difference to level 1 is what the
    // patrol popup shows as an hour's pay.
    return LevelList("patrol_base_gold", [](int level) { return 3000 * level; });
}

std::vector<int> GetListPatrolExp() {
    return LevelList("patrol_base_exp", [](int level) { return 1200 * level; });
}

std::vector<int> GetListPatrolMaterial() {
    return LevelList("patrol_base_material", [](int level) { return level; });
}

std::vector<int> GetListPatrolHeroMaterial() {
    return LevelList("patrol_base_hero_material", [](int level) { return level; });
}

std::vector<int> GetListPatrolEquipment() {
    // One piece at levels 16, 20 and 24 of the standard 24, none at the others.
    return LevelList("patrol_base_equipment", [](int level) { return level >= 16 && level % 4 == 0 ? 1 : 0; });
}

}  // namespace PatrolUtils
