/*
 * Decides which limited offers the player may see now. GetListLimitedOffers walks the catalogue
 * rows of that category and keeps those that CanShowLimitedOfferItem passes, which weighs the
 * segment, the purchase limit and the row's `trigger` and `condition` texts. CheckTriggers splits
 * such a text, CheckTrigger parses each term, and CheckCompareModel fetches the player's value and
 * compares it. Values travel as strings, and an empty one means that there is nothing to compare,
 * which fails the term. Only RemoveTrigger and RemoveAllTriggers write to the save.
 */
#include "shop/offers/limited_offer_utils.h"

#include "analytics/ads/tk_ad_utils.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/equipment_model.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/config/game_config_manager.h"
#include "data/offers/offer_state.h"
#include "data/patrol/patrol.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "data/season_event/season_event_manager.h"
#include "data/shop/shop.h"
#include "foundation/constants.h"
#include "foundation/util/string_utils.h"
#include "rules/equipment/upgrade_requirement.h"
#include "rules/heroes/hero_gear.h"
#include "rules/loot/gacha_manager.h"
#include "rules/talents/talent_rules.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/offers/shop_offer_utils.h"

namespace LimitedOfferUtils {

namespace {

// Counts the slots of kGearSlots that hold something, so the result runs from 0 to the length of
// that list; without a loadout it is 0.
int FilledGearSlots() {
    const auto loadout = DBHelper::GetPlayerEquipment();
    if (!loadout) return 0;
    int filled = 0;
    for (const EquipmentSlot slot : kGearSlots) filled += loadout->GetItem(slot).empty() ? 0 : 1;
    return filled;
}

// Counts pieces, not materials: each equipped piece short of material adds 1 however much it
// lacks, and a piece for which GetUpgradeValue gives nothing is passed over.
int EquippedShortOfMaterial() {
    int count = 0;
    for (const auto& item : HeroUtils::GetListEquipedEquipments()) {
        const auto requirement = EquipmentUtils::GetUpgradeValue(*item);
        if (requirement && !requirement->enough_material) ++count;
    }
    return count;
}

// Every lifetime purchase that the counters hold; the day's ad and free takes and the pity counters are not purchases.
int BoughtOffers(const DBUserProperty& progress) {
    int bought = 0;
    for (const auto& [name, count] : progress.shop_buy) {
        // The name's prefix alone tells purchases from other counters: with ads_x at 4, pack_a at
        // 2 and pack_b at 1 the sum is 3. A new kind of counter that is no purchase must be
        // excluded here too, or it raises BoughtOffer.
        if (!name.starts_with("ads_") && !name.starts_with("free_") && !name.starts_with("alt_")) bought += count;
    }
    return bought;
}

// A segment row "Ad_NonSpender" stands for every ad-watching segment.
bool AcceptsSegment(const std::string& rowSegment, MyUserSegment player) {
    // An unknown player segment, or a row that names none, is accepted, so the segment only
    // narrows the offers when both sides are known.
    if (player == MyUserSegment::Unknow || rowSegment.empty() || rowSegment == "Unknow") return true;
    const std::string playerName(EnumName(player));
    if (rowSegment == "Ad_NonSpender") return playerName.find("Ad_") != std::string::npos;
    return rowSegment == playerName;
}

}  // namespace

std::string GetTriggerValue(const DBGameData& gameData, const std::string& triggerName, bool isCondition) {
    if (isCondition) return GetConditionValue(gameData, triggerName);
    if (!gameData.data || !gameData.data->limited_offer_data) return "";
    const std::string* value = gameData.data->limited_offer_data->trigger_limited_offer.Find(triggerName);
    return value ? *value : "";
}

// A name that is no ConditionType yields an empty value, so a misspelt condition fails its term
// instead of passing unnoticed.
std::string GetConditionValue(const DBGameData& gameData, const std::string& conditionName) {
    const auto condition = ParseEnum<ConditionType>(conditionName);
    if (!condition || !gameData.data) return "";
    const DBUserProperty& progress = *gameData.data;
    switch (*condition) {
        case ConditionType::LevelAccount:
            return std::to_string(gameData.level);
        case ConditionType::LoseSeri:
            return std::to_string(progress.count_seri_lose);
        case ConditionType::WinSeri:
            return std::to_string(progress.count_seri_win);
        case ConditionType::BestChapter:
            return std::to_string(UserData::GetBestWorld());
        case ConditionType::AdsCount:
            return std::to_string(progress.ad_watched);
        case ConditionType::RubyRemain:
            return std::to_string(gameData.ruby);
        case ConditionType::RubySpent:
            return std::to_string(progress.ruby_spent);
        case ConditionType::GoldRemain:
            return std::to_string(gameData.gold);
        case ConditionType::GoldSpent:
            return std::to_string(progress.gold_spent);
        case ConditionType::EquipmentSlot:
            return std::to_string(FilledGearSlots());
        case ConditionType::BoughtOffer:
            return std::to_string(BoughtOffers(progress));
        case ConditionType::ClaimPatrolCount:
            return std::to_string(DBHelper::GetPatrolData()->CountTotalClaim());
        case ConditionType::NotEnoughRune:
            // A word, not a number, so a table tests it as "NotEnoughRune|True". The bare name
            // would ask for a value above 0, which "True" does not meet.
            return OfflineLogic::CheckUpgradeStatus().require_rune ? "True" : "False";
        case ConditionType::NotEnoughtEquipmentMaterial:
            return std::to_string(EquippedShortOfMaterial());
    }
    return "";
}

void RemoveTrigger(const std::string& triggerName) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data->limited_offer_data) return;
    // The save is written afterwards whether or not the trigger was recorded.
    gameData->data->limited_offer_data->trigger_limited_offer.erase(triggerName);
    DBHelper::SaveGameData(gameData);
}

void RemoveAllTriggers() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data->limited_offer_data) return;
    // The whole record is replaced, so whatever else it holds returns to its defaults along with
    // the triggers.
    gameData->data->limited_offer_data = MakeShared<LimitedOfferUserData>();
    DBHelper::SaveGameData(gameData);
}

std::optional<CompareModel> ParseCompareFunc(std::string_view compareFunc) {
    if (compareFunc.empty()) return std::nullopt;
    const std::vector<std::string> parts = StringUtils::Split(compareFunc, '|');
    switch (parts.size()) {
        case 3:
            return CompareModel{parts[0], parts[1], parts[2]};
        case 2:
            return CompareModel{parts[0], "=", parts[1]};
        case 1:
            return CompareModel{parts[0], ">", "0"};
        default:
            // With more than three parts only the name is kept, and the empty value makes
            // CheckCompareModel ask just that the name has a value at all.
            return CompareModel{parts[0], "", ""};
    }
}

bool CheckCompareModel(const DBGameData& gameData, const CompareModel& model, bool isCondition) {
    const std::string value = GetTriggerValue(gameData, model.CompareName, isCondition);
    if (value.empty()) return false;
    if (model.CompareValue.empty()) return true;
    // Equality is tested on the text, so at account level 5 "LevelAccount|5" holds but
    // "LevelAccount|5.0" does not.
    if (model.CompareSignature == "=") return model.CompareValue == value;
    const auto number = StringUtils::TryParseFloat(value);
    if (!number) return model.CompareValue == value;
    // The other operators compare numbers: for "LevelAccount|>|10" at level 9, 9 is set against
    // 10, where text order would put "9" last. A wanted value that is no number counts as 0.
    const float wanted = StringUtils::TryParseFloat(model.CompareValue).value_or(0);
    return ShopOfferUtils::Compare(*number, wanted, model.CompareSignature);
}

bool CheckTrigger(std::string_view triggerFunc, bool isCondition) {
    const auto model = ParseCompareFunc(triggerFunc);
    const auto gameData = DBHelper::GetGameData();
    // A term left empty between two separators asks for nothing that the player could have.
    return model && gameData && CheckCompareModel(*gameData, *model, isCondition);
}

bool CheckTriggers(std::string_view triggerFunc, bool isCondition) {
    if (triggerFunc.empty()) return true;
    // Cuts the text at each separator and keeps empty terms: "A_OR_B" gives "A" and "B". A text
    // without the separator comes back whole, which is how a single term gets through the "_OR_"
    // loop below. The terms are views into `triggerFunc`, not copies.
    const auto split = [&](std::string_view separator) {
        std::vector<std::string_view> terms;
        for (size_t start = 0;;) {
            const size_t at = triggerFunc.find(separator, start);
            terms.push_back(triggerFunc.substr(start, at == std::string_view::npos ? at : at - start));
            if (at == std::string_view::npos) return terms;
            start = at + separator.size();
        }
    };
    // Because "_AND_" is looked for first and its terms are not split again, one text cannot mix
    // both joiners.
    if (triggerFunc.find(EnumName(CombineType::_AND_)) != std::string_view::npos) {
        for (const std::string_view term : split(EnumName(CombineType::_AND_))) {
            if (!CheckTrigger(term, isCondition)) return false;
        }
        return true;
    }
    for (const std::string_view term : split(EnumName(CombineType::_OR_))) {
        if (CheckTrigger(term, isCondition)) return true;
    }
    return false;
}

bool CanShowLimitedOfferItem(const DBShopItem& shopItem, MyUserSegment userSegment) {
    if (!shopItem.data || !AcceptsSegment(shopItem.data->user_segment, userSegment)) return false;
    // The test switch skips the checks below, the purchase limit among them, but not the data and
    // segment checks above.
    if (Constants::Get().TEST_SHOP_ITEM) return true;
    if (TKAdUtils::CheckRemoveAds() && GachaManager::HasRemoveAds(shopItem.box)) return false;
    if (!GameConfigManager::getInstance().IsUnlockHeroList() && ShopOfferUtils::IsHeroOffer(shopItem)) return false;
    const int maxBuy = shopItem.data->max_buy;
    // A max_buy below 1 sets no limit; with max_buy 2 the row goes once 2 purchases are counted.
    if (maxBuy >= 1 && DBHelper::GetShopBuy(shopItem.name_code) >= maxBuy) return false;
    // A row without a cond_type is accepted here, with its event, trigger, condition and time left
    // unread. A check meant for every row therefore has to stand above this line.
    if (shopItem.cond_type.empty()) return true;
    if (ShopUtils::CheckHasEventToken(shopItem) && !SeasonEventManager::CheckSeasonEventAvailable()) return false;
    if (!CheckTriggers(shopItem.data->trigger, false) || !CheckTriggers(shopItem.data->condition, true)) return false;
    return ShopOfferUtils::CheckTimeAvail(true, shopItem, "");
}

std::vector<Shared<DBShopItem>> GetListLimitedOffers() {
    // Without a save nothing has been triggered.
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return {};
    // Read once, so that all rows are judged against the same segment.
    const MyUserSegment segment = DBHelper::Progress().GetUserSegement();
    std::vector<Shared<DBShopItem>> offers;
    for (auto& row : DBHelper::GetListShopItemsByCategory(ShopCategory::LimitedOffer)) {
        if (CanShowLimitedOfferItem(*row, segment)) offers.push_back(row);
    }
    return offers;
}

}  // namespace LimitedOfferUtils
