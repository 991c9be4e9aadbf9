#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/offers/offer_triggers.h"
#include "data/save/my_user_segment.h"
#include "engine/core/shared.h"
#include "engine/reflect/enum.h"

struct DBGameData;
struct DBShopItem;

// Offers that come up because of something that the player did. The game records the last value of each trigger
// (data/offers/offer_triggers.h); an offer's `trigger` text tests those, and its `condition` text tests what the save
// holds at that moment. A text is terms "name|operator|value" joined by "_AND_" or by "_OR_".
namespace LimitedOfferUtils {

GV_ENUM(ConditionType, LevelAccount, LoseSeri, WinSeri, BestChapter, AdsCount, RubyRemain, RubySpent, GoldRemain,
        GoldSpent, EquipmentSlot, BoughtOffer, ClaimPatrolCount, NotEnoughRune, NotEnoughtEquipmentMaterial);

GV_ENUM(CombineType, _OR_, _AND_);

// One parsed term.
struct CompareModel {
    std::string CompareName;
    std::string CompareSignature;  // the operator
    std::string CompareValue;
};

// The recorded value of a trigger, or the present value of a condition; empty when there is none.
std::string GetTriggerValue(const DBGameData& gameData, const std::string& triggerName, bool isCondition);
std::string GetConditionValue(const DBGameData& gameData, const std::string& conditionName);
void RemoveTrigger(const std::string& triggerName);
void RemoveAllTriggers();

// "name|op|value"; "name|value" compares with "="; "name" alone asks for a value above 0. None for an empty text.
std::optional<CompareModel> ParseCompareFunc(std::string_view compareFunc);
bool CheckCompareModel(const DBGameData& gameData, const CompareModel& model, bool isCondition);
bool CheckTrigger(std::string_view triggerFunc, bool isCondition);
// An empty text holds. "_AND_" takes precedence: a text holding it is split on it alone.
bool CheckTriggers(std::string_view triggerFunc, bool isCondition);

bool CanShowLimitedOfferItem(const DBShopItem& shopItem, MyUserSegment userSegment);
// The limited offers that the player may see now, in catalogue order.
std::vector<Shared<DBShopItem>> GetListLimitedOffers();

}  // namespace LimitedOfferUtils
