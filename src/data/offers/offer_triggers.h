#pragma once

#include <optional>
#include <string>

#include "engine/reflect/enum.h"

struct DBGameData;

// The last value of each thing that the player did which a limited offer may answer. The save and the rules record
// them; the shop's offers test them (shop/offers/limited_offer_utils.h).
namespace LimitedOfferUtils {

GV_ENUM(TriggerType, LevelUpAccount, Lose, Win, OpenChestS, AdsWatch, Fuse, FuseSeri, FuseS, FuseSSeri, LevelUpHero,
        ClaimPatrol, LevelUpEquipment, LevelUpEquipmentS, OpenChest, UpgradeTalent, UpgradeTalentSeri,
        OpenChestHeroShard, EvolveHero, UnlockHero, LoseSeri, WinSeri, FinishChap, SpendRuby, EarnRuby, SpendGold,
        EarnGold, EquipAlchemyStone, PlayDailyChallenge, FuseAlchemyStone);

// Keeps the trigger's last value in the save.
void RecordTrigger(DBGameData& gameData, TriggerType triggerType, int triggerValue, bool forceSave = false);
void RecordTrigger(DBGameData& gameData, const std::string& triggerName, const std::string& triggerValue,
                   bool forceSave = false);
// The trigger's last value, or none when it has never fired.
std::optional<std::string> GetTriggerValue(const DBGameData& gameData, TriggerType triggerType);

}  // namespace LimitedOfferUtils
