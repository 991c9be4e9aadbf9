#pragma once

#include <stdexcept>
#include <vector>

#include "data/enums/item_rarity.h"
#include "data/patrol/patrol_config.h"
#include "data/patrol/patrol_data.h"

struct BaseRewardData;

// The patrol's rules.
namespace PatrolUtils {

// A patrol table that its configuration cannot fill: a list with fewer entries than the levels it must pay.
class PatrolConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The first time that this finds the feature open, the patrol sets out: time before the unlock pays nothing.
bool IsUnlockPatrol();
// Refills the quick patrols on a new day.
void CheckPatrol();
// The home button's notice: a reward to collect, or a quick patrol left. Never before the clock is checked.
bool ShouldShowNoti();

// Pays the patrol's reward of a level: a normal claim sets out anew, a quick one (paid for by the caller) leaves the
// running patrol alone. Counts the claim for the quests and the offers, saves and stores what was granted. None when
// the level pays nothing.
Shared<BaseRewardData> GetPatrolReward(int level, float bonusPatrolRate, bool isQuickReceive,
                                       QuickPatrolType quickPatrolType);
// The normal claim of the hours patrolled; none while nothing is waiting.
Shared<BaseRewardData> ReceivePatrol();
// A quick patrol's reward, once its price is paid.
Shared<BaseRewardData> QuickReceive(QuickPatrolType quickPatrolType);

// The sum of the bonuses of the heroes on patrol, by rarity and stars, stored as the rate that the claims pay by.
// Saves.
void CalcBonusPatrolRate();
// One hero's part of that rate: its rarity's and its stars', which count at least once.
float HeroPatrolBonus(ItemRarity rarity, int evolve);
// The slots bought with the slot pack, beyond the three that every player has.
int GetAdditionalSlot();
void SetAdditionalSlot(int increase);
bool CheckBoughtAdditionalPatrolSlots();

// Built anew from the configuration, for the player's best world. Throws PatrolConfigError for a list shorter than
// the levels, and FormulaError for a formula that does not compile, so that the claim that asked stops unpaid.
PatrolConfig GetPatrolConfig();

// The pay of each level, from level 1, before the world's formulas.
std::vector<int> GetListPatrolGold();
std::vector<int> GetListPatrolExp();
std::vector<int> GetListPatrolMaterial();
std::vector<int> GetListPatrolHeroMaterial();
std::vector<int> GetListPatrolEquipment();

}  // namespace PatrolUtils
