#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/shared.h"
#include "foundation/events/event_params.h"

struct BaseRewardData;
struct OfferData;

// How a screen's claim ends once it has decided that the claim is open: mark it taken, grant the bundle, save the
// game at once, store the new pieces, stones and heroes, queue the uploads, redraw the header and the money, then
// reveal the reward. The shop's free claims and offers, the passes, quests, challenges, patrol and mail all end so:
//
//     const Shared<BaseRewardData> reward = co_await ClaimTail::Claim({
//         .location = "claim_daily_MonthlyCard",
//         .customData = {{"day_claim", "3"}},
//         .bundle = card.DailyBundle(),
//         .mark = [&] { card.SetClaimTime(now); }});
//
// The mark comes before the grant so that a claim stopped half-way is never paid twice; a claim whose record follows
// what it paid marks in `granted` instead. The reward is shown after it is saved, so closing the game during the
// reveal loses nothing.
namespace ClaimTail {

struct ClaimStep {
    std::string location;  // the grant's source, for the logs
    EventParams customData;
    Shared<OfferData> bundle;
    std::function<void()> mark;
    // Runs once the bundle is granted, before the save.
    std::function<void()> granted;
    // What the screen redraws from the saved game once the header has, before the reveal: counts the grant changed.
    std::function<void()> refresh;
    bool reveal = true;
    bool showAllItems = true;  // else one by one
    std::string animChest;     // the chest that opens in the reveal, none when empty
    // The reveal asks the home, as it closes, to look for newly unlocked features also when it would not by itself.
    bool forceCheckFeatures = false;
};

// The granted reward (empty for an empty bundle, which still marks and saves).
Task<Shared<BaseRewardData>> Claim(ClaimStep step);

// The end of the tail for a reward that a rule of the rules engine has granted and stored already: the game on disk
// at once, the header and the money redrawn, the reveal.
Task<> Finish(Shared<BaseRewardData> reward, ClaimStep step);

}  // namespace ClaimTail
