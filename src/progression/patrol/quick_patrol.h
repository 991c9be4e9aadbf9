#pragma once

#include "data/patrol/patrol_data.h"
#include "engine/core/shared.h"
#include "engine/reflect/enum.h"

struct BaseRewardData;

// Paying for a quick patrol, which pays the patrol's fixed quick level at once and leaves the running patrol alone.
// Stamina and rubies draw on one daily allowance, adverts on their own. The price, the allowance and the reward are
// taken in one step, so that they reach the save together.
namespace QuickPatrol {

int StaminaCost();
int RubyCost();
// A player with unlimited stamina pays with the stamina button unless the configuration offers rubies instead.
bool OffersRubyButton();

GV_ENUM(Outcome, Paid, NoneLeft, Short);
struct Taken {
    Outcome outcome;
    Shared<BaseRewardData> reward;  // when paid
};

// Stamina is taken even while it is unlimited, and may then go below 0.
Taken TakeWithStamina();
Taken TakeWithRuby();
// After an advert watched to its end.
Taken TakeAfterAd();
bool HasAdLeft();

// One off the allowance of the kind (rubies draw on stamina's), never below 0. Saves.
void DecreaseQuickPatrolTime(QuickPatrolType type);

}  // namespace QuickPatrol
