/*
 * Plays the dice board on the saved MonopolyData. A throw, random or of a chosen face, reads the
 * old slot, counts a play, pays, counts a lap if the start was passed, and lets ClaimSlot move the
 * piece and grant what the slot holds. ClaimSlot leaves the display's steps on actionStack, to be
 * played from the back, and a special slot calls it again for the neighbour it leads to.
 * LoadConfig must have filled the slots first, as an unloaded board grants nothing.
 */
#include "events/board/monopoly_board.h"

#include <charconv>
#include <cmath>

#include "data/config/config_values.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/rewards/base_reward_data.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "data/save/save_reward.h"
#include "data/timed_events/event_currency.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "events/board/monopoly_utils.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/string_utils.h"
#include "rules/grant/reward_grant.h"

namespace {

constexpr const char* kEventName = "mini_event_monopoly";

// Makes the record on first use, so callers need no null test. The reference points into the
// progress that gets saved.
MonopolyData& Board() {
    Shared<MonopolyData>& board = DBHelper::Progress().mini_event_monopoly_data;
    if (!board) board = MakeShared<MonopolyData>();
    return *board;
}

MiniEventData* Day() {
    return DBHelper::GetMiniEventData(kEventName).Get();
}

std::string Text(std::string_view key, std::string_view fallback) {
    return LanguageUtils::GetLocalizeString(key, fallback, EnumName(LanguageCategory::MiniEvent));
}

int CurrentDay() {
    return DBHelper::GetCurrentMiniEventDay(MiniEventType::Monopoly);
}

int Next(int slot, int step) {
    constexpr int count = MonopolyBoard::MONOPOLY_SLOT_COUNT;
    // The second + count and % are for backward steps, as % keeps the sign in C++: from slot 0 by
    // -1 gives -1, then 19. Forward, 18 + 4 gives 2.
    return ((slot + step) % count + count) % count;
}

}  // namespace

MonopolySlotModel MonopolySlotModel::FromRow(int slotNumber, const DBMiniEventMonopolySpin& row) {
    MonopolySlotModel slot{.slotNumber = slotNumber,
                           .slotType = ParseEnum<MonopolySlotType>(row.slot_type).value_or(MonopolySlotType::None)};
    if (slot.slotType == MonopolySlotType::Lucky && !row.rewards.empty()) {
        // Converts a clone and leaves the row's entry alone. Random::Range must leave out its
        // upper bound here, or the size would index past the end.
        ItemRewardDataConfig drawn = row.rewards[Random::Range(0, static_cast<int>(row.rewards.size()))].Clone();
        slot.monopolySlotOfferData = drawn.ConvertToOfferData();
    } else {
        slot.monopolySlotOfferData = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(row.rewards);
    }
    if (!slot.monopolySlotOfferData) slot.monopolySlotOfferData = MakeShared<OfferData>();
    if (slot.slotType == MonopolySlotType::Reward && !row.rewards.empty())
        slot.icon = MakeShared<ItemRewardDataConfig>(row.rewards.front().Clone());
    return slot;
}

bool MonopolyBoard::LoadConfig() {
    // Clearing first means that a failed load leaves IsLoaded false and not the old slots in
    // place. Rows past the twentieth are ignored, and row order is slot order.
    _slots.clear();
    maxSpin = DBHelper::GetConfigInt("mini_event_max_daily_spin", 100);
    const auto rows = DBHelper::GetListMonopolySpins();
    if (std::ssize(rows) < MONOPOLY_SLOT_COUNT) {
        Log::Error("the board has {} rows of {}", rows.size(), MONOPOLY_SLOT_COUNT);
        return false;
    }
    for (int i = 0; i < MONOPOLY_SLOT_COUNT; ++i) _slots.push_back(MonopolySlotModel::FromRow(i, *rows[i]));
    return true;
}

int MonopolyBoard::SpinLeft() const {
    const MiniEventData* day = Day();
    // A day without a record has the whole allowance left.
    return maxSpin - (day ? day->today_play : 0);
}

MonopolyRollAnswer MonopolyBoard::AnswerRoll(bool playing, int tokens, int adThrowsLeft, int spinLeft) {
    // The order of the tests decides: a press during play skips, and the day's limit comes before
    // the price, so 0 tokens with 2 ad throws gives AdThrow while throws remain but OutOfDice at
    // 0.
    if (playing) return MonopolyRollAnswer::Skip;
    if (spinLeft < 1) return MonopolyRollAnswer::OutOfDice;
    if (tokens < 1) return adThrowsLeft > 0 ? MonopolyRollAnswer::AdThrow : MonopolyRollAnswer::Offers;
    return MonopolyRollAnswer::TokenThrow;
}

int MonopolyBoard::DoRollDice() {
    return Throw(false);
}

int MonopolyBoard::DoRollDiceByAdWatched() {
    return Throw(true);
}

int MonopolyBoard::Throw(bool byAd) {
    if (!MiniEventUtils::CheckMiniEventAvailable(MiniEventType::Monopoly)) return 0;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    MonopolyData& board = Board();
    // Taken before anything is spent or moved, as the lap test and the log need the old values
    // while board shows the new ones.
    const int tokens = board.mini_event_monopoly_token;
    const int from = board.current_slot;
    // One draw, kept for all rethrows, decides whether this throw may end on a jackpot. At a rate
    // of 0.01 a draw of 50 gives 1 < 50, so a landing on a jackpot is thrown again from the same
    // slot.
    const int jackpotDraw = Random::Range(1, 101);
    const float jackpotRate = DBHelper::GetConfigFloat("monopoly_jackpot_rate", 0.01f);
    int face = MonopolyUtils::GetRandomDiceNumber();
    int to = Next(from, face);
    // A die whose every face lands on a jackpot would throw for ever: after enough tries the last throw stands.
    for (int rethrow = 0; rethrow < MAX_JACKPOT_RETHROWS && jackpotRate * 100 < static_cast<float>(jackpotDraw) &&
                          IsLoaded() && _slots[to].slotType == MonopolySlotType::Jackpot;
         ++rethrow) {
        face = MonopolyUtils::GetRandomDiceNumber();
        to = Next(from, face);
    }
    if (MiniEventData* day = Day()) {
        ++day->today_play;
        if (byAd) day->mini_event_ad_play = std::max(day->mini_event_ad_play - 1, 0);
    }
    // Paid before CheckIsNewRound, so that the progress it saves already has the token gone.
    if (!byAd) DBHelper::DecreaseMiniEventMonopolyToken(*gameData, 1, kEventName);
    CheckIsNewRound(to, from);
    ClaimSlot(gameData, to, SpinMoveDirection::Forward, "");
    // The slot logged is the one the die led to; a special slot may have moved the piece on by
    // now.
    TKGameLog::LogEvent("mini_event_monopoly_play",
                        {{"current_day", std::to_string(CurrentDay())},
                         {"dice_number", std::to_string(face)},
                         {"before_roll_slot", std::to_string(from)},
                         {"after_roll_slot", std::to_string(to)},
                         {"slot_type", IsLoaded() ? EnumName(_slots[to].slotType) : EnumName(MonopolySlotType::None)},
                         {"before_roll_token", std::to_string(tokens)},
                         {"after_roll_token", std::to_string(board.mini_event_monopoly_token)},
                         {"mini_event_monopoly_cumulative_roll", std::to_string(board.current_cumulative_spins)}});
    return face;
}

bool MonopolyBoard::OnClickChooseElectiveDice(int face) {
    if (!MiniEventUtils::CheckMiniEventAvailable(MiniEventType::Monopoly)) return false;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    MonopolyData& board = Board();
    const int from = board.current_slot;
    const int dice = board.mini_event_monopoly_elective_dice;
    const int to = Next(from, face);
    if (MiniEventData* day = Day()) ++day->today_play;
    DBHelper::DecreaseMiniEventMonopolyElectiveDice(*gameData, 1, kEventName);
    CheckIsNewRound(to, from);
    ClaimSlot(gameData, to, SpinMoveDirection::Forward, "");
    TKGameLog::LogEvent("mini_event_monopoly_select_dice_play",
                        {{"current_day", std::to_string(CurrentDay())},
                         {"dice_number", std::to_string(face)},
                         {"before_select_slot", std::to_string(from)},
                         {"after_select_slot", std::to_string(to)},
                         {"slot_type", IsLoaded() ? EnumName(_slots[to].slotType) : EnumName(MonopolySlotType::None)},
                         {"before_roll_elective_dice", std::to_string(dice)},
                         {"after_roll_elective_dice", std::to_string(board.mini_event_monopoly_elective_dice)},
                         {"mini_event_monopoly_cumulative_roll", std::to_string(board.current_cumulative_spins)}});
    return true;
}

void MonopolyBoard::CheckIsNewRound(int newSlot, int oldSlot) {
    // A lower number means a passed start only for forward moves: 18 to 2 is a lap, and so is a
    // landing on 0. A step back from 5 to 4 would count too, so backward moves must not come here.
    if (newSlot < oldSlot) ++Board().current_cumulative_spins;
    DBHelper::SaveProgress();
}

void MonopolyBoard::ClaimSlot(const Shared<DBGameData>& gameData, int slot, SpinMoveDirection direction,
                              const std::string& toast) {
    // Stored before the claim, since ClaimSpecialSlot reads it as its starting point and its
    // nested claim then writes the final slot.
    Board().current_slot = slot;
    if (IsLoaded()) {
        // The claim runs before this slot's steps are pushed. If slot 7 is special and leads to 8,
        // the nested call pushes the move to 8 and its toast, then this one the move to 7; played
        // from the back, the piece reaches 7, the toast shows, and it goes on to 8.
        if (Shared<BaseRewardData> reward = ClaimSlotObject(_slots[slot])) {
            // Copied into the list before the move below empties reward.
            _listSlotRewardData.push_back(reward);
            actionStack.push_back(
                {.kind = MonopolyStep::Kind::Move, .slot = slot, .direction = direction, .reward = std::move(reward)});
        } else {
            actionStack.push_back({.kind = MonopolyStep::Kind::Move, .slot = slot, .direction = direction});
        }
    }
    actionStack.push_back({.kind = MonopolyStep::Kind::Toast, .toast = toast});
    DBHelper::SaveGameData(gameData);
}

Shared<BaseRewardData> MonopolyBoard::ClaimSlotObject(const MonopolySlotModel& slot) {
    switch (slot.slotType) {
        case MonopolySlotType::Reward:
        case MonopolySlotType::Lucky:
        case MonopolySlotType::Jackpot:
            return GetRewards(slot.monopolySlotOfferData, slot.slotType, slot.slotNumber);
        case MonopolySlotType::Special:
            ClaimSpecialSlot();
            return nullptr;
        default:
            return nullptr;
    }
}

void MonopolyBoard::ClaimSpecialSlot() {
    const int from = Board().current_slot;
    const int draw = Random::Range(1, 101);
    const std::vector<std::string> rates =
        StringUtils::Split(DBHelper::GetConfigString("monopoly_special_rate", "0.5|0.5"), '|');
    double forward = 0;
    const std::string first = rates.empty() ? std::string() : rates.front();
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), forward);
    // The whole first part must be a number: 0.5x stops at the x, and the piece stays on the
    // special slot.
    if (first.empty() || error != std::errc() || end != first.data() + first.size()) {
        Log::Info("the special slot's rates do not parse: the piece stays");
        return;
    }
    // Rounded to three decimals and turned into percent: 0.12345 becomes 12.3. The test below is
    // strict, so at 50 a draw of 49 goes forward and one of 50 back. The second rate is not read.
    const double percent = std::round(forward * 1000) / 1000 * 100;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (percent > draw) {
        const int to = Next(from, 1);
        CheckIsNewRound(to, from);
        ClaimSlot(gameData, to, SpinMoveDirection::Forward,
                  Text("lucky_slot_forward", "You got lucky, take one step forward!"));
    } else {
        ClaimSlot(gameData, Next(from, -1), SpinMoveDirection::Backward,
                  Text("lucky_slot_backward", "You've had bad luck, take one step backward!"));
    }
}

Shared<BaseRewardData> MonopolyBoard::GetRewards(const Shared<OfferData>& bundle, MonopolySlotType type,
                                                 int slotNumber) {
    if (!bundle || bundle->CountItems() < 1) return nullptr;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    Shared<BaseRewardData> reward = OfflineLogic::GetReward(bundle, gameData, "monopoly_slot_reward",
                                                            {{"event_day", std::to_string(CurrentDay())},
                                                             {"slot_type", EnumName(type)},
                                                             {"slot_number", std::to_string(slotNumber)}});
    DBHelper::SaveGameData(gameData);
    if (reward) DBHelper::SaveBaseReward(reward);
    return reward;
}

void MonopolyBoard::AddSpinTurn() {
    // The check sits with the grant, so for anyone but a tester the call changes nothing and saves
    // nothing.
    if (!GameUtils::IsTester()) return;
    DBHelper::IncreaseMiniEventMonopolyToken(*DBHelper::GetGameData(), 10, "mini_event_monopoly_test");
    DBHelper::SaveProgress();
}

void MonopolyBoard::AddElectiveDice() {
    if (!GameUtils::IsTester()) return;
    DBHelper::IncreaseMiniEventMonopolyElectiveDice(*DBHelper::GetGameData(), 10, "mini_event_monopoly_test");
    DBHelper::SaveProgress();
}
