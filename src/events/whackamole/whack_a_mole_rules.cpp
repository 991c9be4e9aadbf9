/*
 * Holds the rules and bookkeeping of whack-a-mole apart from its scene: spawn chances, scoring,
 * tiers, payment and rewards. WhackAMoleConfig::Load turns the tables into lists by level, from
 * which the moles are drawn. A game is paid by SpendPlay, which sets unfinished_play, and that
 * mark is cleared either by GetSmashPointReward with the reward or by RefundUnfinishedPlay. These
 * functions share the event's data in the saved progress and save it themselves.
 */
#include "events/whackamole/whack_a_mole_rules.h"

#include <cmath>
#include <string_view>

#include "data/config/config_values.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/rewards/base_reward_data.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "data/save/save_reward.h"
#include "data/timed_events/event_currency.h"
#include "engine/core/random.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/util/string_utils.h"
#include "rules/grant/reward_grant.h"

namespace {

constexpr const char* kEventName = "mini_event_whackamole";
// These values are stored in unfinished_play, where 0 means no open game. Renumbering them would
// change the meaning of existing saves.
constexpr int kPlayByToken = 1;
constexpr int kPlayByAd = 2;

// Reads values split by '|' and rounds them to three decimals. An entry that is no number becomes
// 0 and keeps its place, so later levels do not shift: "0.5|x|0.2" gives 0.5, 0, 0.2.
std::vector<double> ParseList(std::string_view text) {
    std::vector<double> values;
    for (const std::string& entry : StringUtils::Split(text, '|')) {
        try {
            values.push_back(std::round(std::stod(entry) * 1000) / 1000);
        } catch (const std::exception&) {
            values.push_back(0);
        }
    }
    return values;
}

// The returned reference points into the saved progress, so changes through it are part of the
// next save.
WhackAMoleData& Moles() {
    Shared<WhackAMoleData>& moles = DBHelper::Progress().mini_event_whackamole_data;
    if (!moles) moles = MakeShared<WhackAMoleData>();
    return *moles;
}

}  // namespace

WhackAMoleConfig WhackAMoleConfig::Load() {
    WhackAMoleConfig config;
    for (const Shared<DBMiniEventWhackAMoleHole>& row : DBHelper::GetListMoleHoles()) {
        const std::optional<MoleHoleType> type = ParseEnum<MoleHoleType>(row->mode_type);
        if (!type || config.dbMoleHoles.contains(*type)) continue;  // a kind is its first row
        config.dbMoleHoles[*type] = row;
        const std::vector<double> rates = ParseList(row->spawn_rate);
        // Grows to the longest list of rates. A kind with a shorter list is simply missing from
        // the later levels and cannot be drawn there.
        if (config.levelSpawnRates.size() < rates.size()) config.levelSpawnRates.resize(rates.size());
        for (size_t level = 0; level < rates.size(); ++level)
            config.levelSpawnRates[level].emplace_back(*type, rates[level]);
    }
    config.spawnSpeeds = ParseList(DBHelper::GetConfigString("whackamole_spawn_speed", "0.75|0.3|0.3"));
    config.listReward = DBHelper::GetListWhackAMoleSmashRewards();
    config.matchesPerSpecialMole = DBHelper::GetConfigInt("matches_per_special_mole", 20);
    return config;
}

Shared<DBMiniEventWhackAMoleHole> WhackAMoleConfig::Row(MoleHoleType type) const {
    const auto found = dbMoleHoles.find(type);
    return found == dbMoleHoles.end() ? nullptr : found->second;
}

Shared<DBMiniEventWhackAMoleHole> WhackAMoleConfig::GetRandomMoleByLevel(int level) const {
    return GetRandomMoleByLevel(level, Random::Range(1, 101));
}

Shared<DBMiniEventWhackAMoleHole> WhackAMoleConfig::GetRandomMoleByLevel(int level, int draw) const {
    Shared<DBMiniEventWhackAMoleHole> normal = Row(MoleHoleType::Normal);
    // With rates for three levels, level 2 stops here, as does a level beyond the list or an empty
    // configuration, so the index below stays in range.
    if (std::ssize(levelSpawnRates) <= level + 1) return normal;
    int total = 0;
    for (const auto& [type, chance] : levelSpawnRates[level]) {
        const int previous = total;
        total += static_cast<int>(chance * 100);
        if (previous < draw && total >= draw) return Row(type);
    }
    return normal;
}

void WhackAMoleScore::AddMole(const DBMiniEventWhackAMoleHole& mole) {
    // Points come before doubling: from 10, a gold mole worth 10 makes 20 and then 40, and queues
    // two changes, "+10" and "x2".
    AddPoint(mole.point);
    if (mole.mode_type == EnumName(MoleHoleType::Gold)) MultiplyPoint(2);
}

void WhackAMoleScore::AddPoint(int point) {
    if (point == 0) return;
    // The queued text keeps the full points even when the score stops at 0: from 3, a -5 shows
    // "-5" with a score of 0.
    currentScore = std::max(0, currentScore + point);
    pointFlyQueue.push_back({point > 0 ? "+" + std::to_string(point) : std::to_string(point), currentScore});
}

void WhackAMoleScore::MultiplyPoint(int multiplier) {
    if (multiplier < 1) return;
    currentScore *= multiplier;
    pointFlyQueue.push_back({"x" + std::to_string(multiplier), currentScore});
}

namespace WhackAMoleRules {

int GetCurrentLevel(double gameTimer) {
    if (gameTimer >= 10) return 2;
    return gameTimer >= 5 ? 1 : 0;
}

int HoleLevel(int fieldLevel) {
    // Field levels 0 and 1 both give 1, and 2 gives 2.
    return std::clamp(fieldLevel, 1, 3);
}

bool IsSpecialGame(int totalPlayTime, int matchesPerSpecialMole) {
    // The period is tested first because a remainder by 0 is undefined. Without the test for more
    // than one game, the first would count as special, since 0 divides evenly.
    return matchesPerSpecialMole > 0 && totalPlayTime > 1 && (totalPlayTime - 1) % matchesPerSpecialMole == 0;
}

// Needs tiers in rising order of goal. With goals 10, 50 and 100, a score of 60 gives the 50 tier,
// 100 or more the last, and 5 none.
Shared<DBMiniEventReward> ChooseTier(const std::vector<Shared<DBMiniEventReward>>& tiers, int score) {
    for (size_t i = 0; i + 1 < tiers.size(); ++i)
        if (score >= tiers[i]->goal && score < tiers[i + 1]->goal) return tiers[i];
    if (!tiers.empty() && score >= tiers.back()->goal) return tiers.back();
    return nullptr;
}

bool SpendPlay(bool byAd) {
    if (!MiniEventUtils::CheckMiniEventAvailable(MiniEventType::WhackAMole)) return false;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    WhackAMoleData& moles = Moles();
    if (const Shared<MiniEventData> day = DBHelper::GetMiniEventData(kEventName)) {
        ++day->today_play;
        if (byAd) day->mini_event_ad_play = std::max(day->mini_event_ad_play - 1, 0);
    }
    ++moles.total_play_time;
    if (!byAd) DBHelper::DecreaseMiniEventWhackAMoleToken(*gameData, 1, kEventName);
    // Set in the same save as the payment, so there is no saved state with a spent play and no
    // mark.
    moles.unfinished_play = byAd ? kPlayByAd : kPlayByToken;
    DBHelper::SaveGameData(gameData);
    // Read after the payment, so the count before a token game is this plus 1, while an advert
    // game leaves it unchanged.
    const int tokens = moles.mini_event_whackamole_token;
    TKGameLog::LogEvent(
        "mini_event_whack_a_mole_play",
        {{"current_day", std::to_string(DBHelper::GetCurrentMiniEventDay(MiniEventType::WhackAMole))},
         {"whackamole_before_token", byAd ? tokens : tokens + 1},
         {"whackamole_after_token", tokens},
         {"today_play",
          DBHelper::GetMiniEventData(kEventName) ? DBHelper::GetMiniEventData(kEventName)->today_play : 0},
         {"total_play", moles.total_play_time},
         {"progress_point", moles.total_mole_kill}});
    return true;
}

bool RefundUnfinishedPlay() {
    WhackAMoleData& moles = Moles();
    // Taking the mark and clearing it in one step makes a second call return false instead of
    // refunding twice.
    const int paid = std::exchange(moles.unfinished_play, 0);
    if (paid == 0) return false;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const Shared<MiniEventData> day = DBHelper::GetMiniEventData(kEventName);
    // Undoes SpendPlay's counts. The total goes back too, so a broken-off game does not move the
    // count towards the special mole. Without a day record the token is still returned, but there
    // is no place to put an advert play back.
    if (day) day->today_play = std::max(day->today_play - 1, 0);
    moles.total_play_time = std::max(moles.total_play_time - 1, 0);
    if (paid == kPlayByAd && day) ++day->mini_event_ad_play;
    if (paid == kPlayByToken)
        DBHelper::IncreaseMiniEventWhackAMoleToken(*gameData, 1, "mini_event_whackamole_unfinished");
    DBHelper::SaveGameData(gameData);
    return true;
}

SmashResult GetSmashPointReward(const WhackAMoleConfig& config, int score, int kills) {
    SmashResult result{.score = score};
    if (MiniEventUtils::IsBoughtX2MiniEventOffer(MiniEventType::WhackAMole)) result.score *= 2;
    // The tier is chosen from the doubled score: 60 with the offer counts as 120 and can reach a
    // higher goal.
    const Shared<DBMiniEventReward> tier = ChooseTier(config.listReward, result.score);
    result.bundle =
        tier ? ItemRewardDataConfig::ConvertListRewardConfigToOfferData(tier->rewards) : MakeShared<OfferData>();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    result.reward = OfflineLogic::GetReward(result.bundle, gameData, "mini_event_whackamole_smash_point");
    WhackAMoleData& moles = Moles();
    moles.total_mole_kill += kills;
    // Cleared together with the reward and kills; if it stayed set, the next enabling of the panel
    // would refund a game that has been paid out.
    moles.unfinished_play = 0;
    DBHelper::SaveGameData(gameData);
    if (result.reward) DBHelper::SaveBaseReward(result.reward);
    return result;
}

// Leaves the score, the kills and unfinished_play alone; those are settled at the end of the game.
Shared<BaseRewardData> GetSpecialMoleReward() {
    ItemRewardDataConfig row;
    row.item_type = "equipment_special";
    row.amount = 1;
    row.rarity = 3;
    row.Normalize();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    Shared<BaseRewardData> reward =
        OfflineLogic::GetReward(row.ConvertToOfferData(), gameData, "mini_event_whackamole_mole_s");
    DBHelper::SaveGameData(gameData);
    if (reward) DBHelper::SaveBaseReward(reward);
    return reward;
}

}  // namespace WhackAMoleRules
