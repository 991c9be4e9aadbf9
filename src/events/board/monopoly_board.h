#pragma once

#include <string>
#include <vector>

#include "data/mini_event/mini_event_types.h"
#include "engine/core/shared.h"
#include "engine/reflect/enum.h"

struct BaseRewardData;
struct DBGameData;
struct DBMiniEventMonopolySpin;
struct ItemRewardDataConfig;
struct OfferData;

GV_ENUM(SpinMoveDirection, Forward, Backward);

// One slot of the ring as its row set it up: what it is and what it grants. A lucky slot draws its one reward when
// the board is set up and keeps it until the next set-up.
struct MonopolySlotModel {
    int slotNumber = 0;
    MonopolySlotType slotType = MonopolySlotType::None;
    Shared<OfferData> monopolySlotOfferData;
    // What a reward slot shows: its row's first entry; none on the other kinds.
    Shared<ItemRewardDataConfig> icon;

    static MonopolySlotModel FromRow(int slotNumber, const DBMiniEventMonopolySpin& row);
};

// What the board shows after a claim: the piece walking to a slot and revealing what it granted, or a toast and a
// pause. The board leaves them on a stack, the last pushed to be played first.
struct MonopolyStep {
    enum class Kind { Move, Toast };
    Kind kind = Kind::Move;
    int slot = 0;
    SpinMoveDirection direction = SpinMoveDirection::Forward;
    Shared<BaseRewardData> reward;  // none for a slot that granted nothing
    std::string toast;              // empty: no toast, and no pause
};

// What a press of the throw button does, by the tokens, the ad throws left and the throws left today.
GV_ENUM(MonopolyRollAnswer, Skip, AdThrow, TokenThrow, OutOfDice, Offers);

// The dice board's rules: a ring of 20 slots from the board table, the three kinds of throw, laps, claims and the
// special step. Each throw spends, grants and saves in one save of the game before anything moves, and leaves the
// display steps on `actionStack` and the rewards still to be revealed in `_listSlotRewardData`.
class MonopolyBoard {
public:
    static constexpr int MONOPOLY_SLOT_COUNT = 20;
    // Re-throws that a token or ad throw may take to leave the jackpot slots; then the last throw stands.
    static constexpr int MAX_JACKPOT_RETHROWS = 100;

    // Reads the board table and the daily allowance; false, with the error logged, without 20 rows.
    bool LoadConfig();
    bool IsLoaded() const { return std::ssize(_slots) == MONOPOLY_SLOT_COUNT; }
    const std::vector<MonopolySlotModel>& Slots() const { return _slots; }
    int MaxSpin() const { return maxSpin; }

    // Throws left today.
    int SpinLeft() const;
    static MonopolyRollAnswer AnswerRoll(bool playing, int tokens, int adThrowsLeft, int spinLeft);

    // A token throw; the face thrown, or 0 once the window has ended, which throws nothing.
    int DoRollDice();
    // The throw that a watched advert pays for: no token, one ad throw less.
    int DoRollDiceByAdWatched();
    // A throw of the chosen face, 1 to 6, paid with an elective die; it may end on a jackpot slot. False, with
    // nothing thrown, once the window has ended.
    bool OnClickChooseElectiveDice(int face);

    // One lap more when the piece passed the start.
    void CheckIsNewRound(int newSlot, int oldSlot);
    void ClaimSlot(const Shared<DBGameData>& gameData, int slot, SpinMoveDirection direction, const std::string& toast);
    void ClaimSpecialSlot();
    // Grants a slot's bundle; none for a bundle without anything to show.
    Shared<BaseRewardData> GetRewards(const Shared<OfferData>& bundle, MonopolySlotType type, int slotNumber);

    // Tester tools: ten tokens, ten elective dice.
    static void AddSpinTurn();
    static void AddElectiveDice();

    std::vector<MonopolyStep> actionStack;
    std::vector<Shared<BaseRewardData>> _listSlotRewardData;

private:
    int Throw(bool byAd);
    Shared<BaseRewardData> ClaimSlotObject(const MonopolySlotModel& slot);

    std::vector<MonopolySlotModel> _slots;
    int maxSpin = 100;
};
