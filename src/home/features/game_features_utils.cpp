/*
 * Decides which features are open, which are newly earned and where a reward can be found. Two
 * questions are kept apart: CanUnlockFeature tests the rule against the player's current progress,
 * while IsUnlockedFeature mostly reads the flag stored in the save. GetListNewFeatureUnlock
 * returns features whose rule passes but whose flag is not yet set, and SetUnlockFeature stores
 * the flag. A feature therefore stays new until it is marked, and once marked it generally stays
 * open even if its rule later fails.
 */
#include "home/features/game_features_utils.h"

#include "analytics/ads/monetization_manager.h"
#include "data/battle_pass/battle_pass_utils.h"
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/config/config_values.h"
#include "data/enums/game_mode.h"
#include "data/features/feature_gate.h"
#include "data/mini_event/mini_events.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "data/season_event/season_event_manager.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/util/string_utils.h"

namespace GameFeaturesUtils {

namespace {

// What the rules read: the save, the best world and the story runs.
struct Inputs {
    // These values stand when there is no save: level 1, world 1 and no runs, so rules that ask
    // for more than that fail.
    int level = 1;
    int bestWorld = 1;
    int playCount = 0;
    int firstWins = 0;
    int firstLosses = 0;
};

Inputs Read() {
    Inputs in;
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game) return in;
    in.level = game->level;
    in.bestWorld = UserData::GetBestWorld();
    in.playCount = UserData::GetPlayStoryModeCount();
    // The record can be absent, for instance before any such run, and both counts then stay 0.
    if (const auto first = game->data->GetGamePlayCount(GameMode::StoryMode, 1)) {
        in.firstWins = first->m_WinCount;
        in.firstLosses = first->m_LoseCount;
    }
    return in;
}

int Config(std::string_view key, int fallback) {
    return DBHelper::GetConfigInt(key, fallback);
}

// True only while the wins and losses add up to exactly one: 1 and 0, or 0 and 1. A second
// finished run makes it false for good, so a rule built on it passes only for a short time and has
// to be caught and stored then.
bool OneFirstRun(const Inputs& in) {
    return in.firstWins + in.firstLosses == 1;
}

bool BattlePassRunning() {
    const BattlePassUtils::RunningSeason season = BattlePassUtils::GetRunningSeason();
    return BattlePassUtils::IsSeasonRunning(season.season);
}

// The daily events' hub must already be marked as unlocked in the save; passing its rule is not
// enough. The row's name is the feature's name in lower case after the prefix, with no underscores
// added between words, so WhackAMole looks for mini_event_whackamole. A missing row, an empty
// condition or a condition of another kind leaves the event open.
bool MiniEventOpen(GameFeature feature, const Inputs& in) {
    if (!IsUnlockedFeature(GameFeature::DailyEvent)) return false;
    const auto row = DBHelper::GetMiniEventConfigByNameCode("mini_event_" + StringUtils::ToLower(EnumName(feature)));
    if (!row || row->mini_event_cond.empty()) return true;
    if (row->mini_event_cond == "Level") return in.level >= row->cond_value;
    // Reaching the value is enough here: a cond_value of 3 passes at world 3.
    if (row->mini_event_cond == "Chapter") return in.bestWorld >= row->cond_value;
    return true;
}

// GetListNewFeatureUnlock walks this table and returns its finds in the same order. A feature
// missing from it is never reported as new, even when its rule passes.
constexpr GameFeature kPresentedInOrder[] = {
    GameFeature::Loadout,        GameFeature::Alchemy,
    GameFeature::Talent,         GameFeature::ChapterChest,
    GameFeature::PlayStory,      GameFeature::DailyMission,
    GameFeature::Shop,           GameFeature::BeginnerChallenge,
    GameFeature::FirstDailyRuby, GameFeature::DailyReward,
    GameFeature::ChallengeMode,  GameFeature::Patrol,
    GameFeature::MonthlyCard,    GameFeature::BattlePass,
    GameFeature::PiggyBank,      GameFeature::DailyEvent,
    GameFeature::GrowthFund,     GameFeature::AdRewards,
    GameFeature::SeasonEvent,    GameFeature::FirstPurchaseReward,
    GameFeature::EndlessMode,    GameFeature::DailyChallenge,
    GameFeature::Monopoly,       GameFeature::WhackAMole,
};

// Used only for a membership test, so the order has no effect.
constexpr GameFeature kOnMainScreen[] = {
    GameFeature::PiggyBank,           GameFeature::BattlePass,
    GameFeature::BeginnerChallenge,   GameFeature::DailyMission,
    GameFeature::GrowthFund,          GameFeature::SeasonEvent,
    GameFeature::DailyEvent,          GameFeature::DailyReward,
    GameFeature::MonthlyCard,         GameFeature::SpecialDiscount,
    GameFeature::DailyChallenge,      GameFeature::Patrol,
    GameFeature::QuickPatrol,         GameFeature::Mail,
    GameFeature::AdRewards,           GameFeature::RemoveAds,
    GameFeature::FirstPurchaseReward, GameFeature::LimitedOffer,
    GameFeature::EndlessMode,
};

}  // namespace

// Tests the rule alone, from progress read afresh on each call, and stores nothing. Thresholds
// come from the config, with the second argument as the fallback. A rule that calls
// IsUnlockedFeature must not lead back to itself: Shop and DailyEvent, the two asked about now,
// are answered from the save, which ends the chain.
bool CanUnlockFeature(GameFeature feature) {
    const int value = static_cast<int>(feature);
    // Values outside 1 to 45 have no rule and count as open, without reading the save.
    if (value < 1 || value > 45) return true;
    const Inputs in = Read();
    const int level = in.level, best = in.bestWorld, plays = in.playCount;
    switch (feature) {
        case GameFeature::ChallengeMode:
            // The comparison is strict: with the fallback of 2, world 2 is not enough and world 3
            // is. Other rules below use >= for the world, so check the operator before changing a
            // threshold.
            return best > Config("unlock_feature_challenge_mode_chapter", 2);
        case GameFeature::Shop:
            // Apart from the level, a player needs two story runs, or one if it was won. After a
            // single lost run the shop stays closed; a second run opens it whatever its result.
            return level >= Config("unlock_feature_shop_level", 2) &&
                   (plays > 1 || (OneFirstRun(in) && in.firstWins > 0));
        // Follows the equipment list instead of a level: owning one item is enough.
        case GameFeature::Loadout:
            return !DBHelper::GetListPlayerEquipmentItems(false).empty();
        case GameFeature::Talent:
            return level >= Config("unlock_feature_talent_level", 2);
        case GameFeature::PiggyBank:
            return level >= Config("unlock_feature_piggy_bank_level", 4);
        case GameFeature::BattlePass:
            // Without a running season the pass cannot be unlocked at any level.
            return BattlePassRunning() && level >= Config("unlock_feature_battle_pass_level", 6);
        case GameFeature::BeginnerChallenge:
            return level >= Config("unlock_feature_beginner_challenge", 2) && plays > 2;
        case GameFeature::DailyMission:
            return level >= Config("unlock_feature_daily_mission_level", 2) &&
                   plays >= Config("unlock_feature_daily_mission_play_count", 2);
        case GameFeature::GrowthFund:
            // With the fallbacks this takes level 5 and world 4, since the world has to be past 3.
            return level >= Config("unlock_feature_growth_fund_level", 5) &&
                   best > Config("unlock_feature_growth_fund_chapter", 3);
        case GameFeature::SeasonEvent:
            // Here the world only has to be reached: level 5 and world 2 pass with the fallbacks.
            return level >= Config("unlock_feature_season_event_level", 5) &&
                   best >= Config("unlock_feature_season_event_chapter", 2);
        case GameFeature::DailyEvent:
            return best > Config("unlock_feature_daily_event_chapter", 2) &&
                   level >= Config("unlock_feature_daily_event_level", 4);
        case GameFeature::DailyReward:
            return level >= Config("unlock_feature_daily_reward_level", 2) && plays > 2;
        case GameFeature::MonthlyCard:
            return level >= Config("unlock_feature_monthly_card_level", 3);
        case GameFeature::DailyChallenge:
            // The key says level, but it is compared with the best world.
            return best > Config("unlock_feature_daily_challenge_level", 4);
        case GameFeature::Patrol:
            return level >= Config("unlock_feature_patrol_level", 3);
        case GameFeature::QuickPatrol:
            return level >= Config("unlock_feature_quick_patrol_level", 4);
        case GameFeature::ChapterChest:
            // Passes only between the first run's win and the next finished run; PlayStory below
            // is the counterpart for a first run that was lost.
            return OneFirstRun(in) && in.firstWins > 0;
        case GameFeature::GoldMine:
            return level >= Config("unlock_feature_gold_mine_level", 3);
        case GameFeature::BossRaid:
            return best > Config("unlock_feature_boss_raid_chapter", 4);
        case GameFeature::AdRewards: {
            const int adLevel = Config("unlock_feature_ad_reward_level", 3);
            const Shared<DBGameData> game = DBHelper::GetGameData();
            // The save is checked again because Read gives level 1 without one, which could still
            // meet a low configured level. Ads must be enabled too.
            return level >= adLevel && game && game->data->ComparePlayCountByLevel(adLevel, 1) &&
                   MonetizationManager::EnableAdsRewards();
        }
        case GameFeature::RemoveAds:
            return level >= Config("unlock_feature_remove_ad_level", 3);
        case GameFeature::FirstPurchaseReward:
            return level >= Config("unlock_feature_first_purchase_reward_level", 4);
        case GameFeature::PlayStory:
            return OneFirstRun(in) && in.firstLosses > 0;
        case GameFeature::FirstDailyRuby:
            return plays > 2;
        case GameFeature::LimitedOffer:
            // Asks for the shop's stored flag, not its rule, so the offer waits until the shop has
            // been marked as unlocked.
            return level >= Config("unlock_feature_limited_offer_level", 3) && IsUnlockedFeature(GameFeature::Shop);
        case GameFeature::Alchemy:
            return !DBHelper::GetListPlayerAlchemyItems().empty();
        case GameFeature::InviteFriend:
            return level >= Config("unlock_feature_invite_friend_level", 10) &&
                   best >= Config("unlock_feature_invite_friend_chapter", 4);
        case GameFeature::EndlessMode:
            return level >= Config("unlock_feature_endless_level", 10) &&
                   best >= Config("unlock_feature_endless_chapter", 5);
        case GameFeature::Monopoly:
        case GameFeature::WhackAMole:
            // Both depend on the stored flag of DailyEvent, so they cannot be found in the same
            // pass that first finds the hub; they turn up on a call made after it is marked.
            return MiniEventOpen(feature, in);
        default:
            // A feature without a rule can always be unlocked, yet IsUnlockedFeature still wants
            // its flag in the save.
            return true;
    }
}

// Three kinds of answer: the shop's offer and hero shard sections follow the shop, a few features
// follow their rule, and the rest need the stored flag.
bool IsUnlockedFeature(GameFeature feature) {
    switch (feature) {
        case GameFeature::ShopOffer:
        case GameFeature::ShopHeroShard:
            return IsUnlockedFeature(GameFeature::Shop);
        // Opened without a celebration: the rule alone decides.
        case GameFeature::QuickPatrol:
        case GameFeature::LimitedOffer:
        case GameFeature::InviteFriend:
            return CanUnlockFeature(feature);
        case GameFeature::AdRewards:
            // The ads switch overrides the save: with rewards from ads turned off, the feature
            // reads as locked although its flag remains.
            if (!MonetizationManager::EnableAdsRewards()) return false;
            break;
        default:
            break;
    }
    const Shared<DBGameData> game = DBHelper::GetGameData();
    // With no save loaded, features that depend on the flag read as locked.
    return game && game->data->IsUnlockedFeature(feature);
}

// Does not test the rule, so the caller decides when a feature is due. The flag is saved before
// the event is logged.
void SetUnlockFeature(GameFeature feature) {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game) return;
    game->data->SetUnlockedFeature(feature);
    DBHelper::SaveGameData(game);
    TKGameLog::FirebaseLogEvent("feature_unlock", {{"feature_name", std::string(EnumName(feature))},
                                                   {"chapter_id", std::to_string(UserData::GetBestWorld())},
                                                   {"level_account", std::to_string(game->level)}});
}

// Only reads: the same features come back on each call until SetUnlockFeature marks them.
std::vector<GameFeature> GetListNewFeatureUnlock() {
    std::vector<GameFeature> found;
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game) return found;
    for (const GameFeature feature : kPresentedInOrder) {
        if (game->data->IsUnlockedFeature(feature) || !CanUnlockFeature(feature)) continue;
        // A season event that is not available is held back without being marked, so it can still
        // be found later.
        if (feature == GameFeature::SeasonEvent && !SeasonEventManager::CheckSeasonEventAvailable()) continue;
        found.push_back(feature);
    }
    return found;
}

bool IsFeatureOnMainScreen(GameFeature gameFeature) {
    return std::ranges::find(kOnMainScreen, gameFeature) != std::end(kOnMainScreen);
}

// Locks are not considered, so a listed feature may still be closed to the player. A reward type
// with no entry gives an empty list.
std::vector<GameFeature> FindFeatureToGetReward(RewardType rewardType) {
    using enum GameFeature;
    switch (rewardType) {
        case RewardType::gold:
            return {DailyEvent, Shop, Patrol, ChapterChest, DailyMission, GoldMine};
        case RewardType::ruby:
            return {Shop, ChallengeMode, ChapterChest, Achievement};
        case RewardType::shard:
            return {ShopHeroShard, DailyEvent};
        case RewardType::equipment:
            return {Shop};
        case RewardType::material:
            return {Patrol, ScrapEquipment, DailyMission};
        case RewardType::key:
            return {DailyMission};
        case RewardType::rune:
            return {ChallengeMode};
        default:
            return {};
    }
}

namespace {

// The records below home ask the gate through this.
[[maybe_unused]] const bool kGate = (FeatureGate::Register(&IsUnlockedFeature), true);

}  // namespace

}  // namespace GameFeaturesUtils
