/*
 * Picks the next talent upgrade, works out its price and whether it can be bought, and carries out
 * the purchase. CheckUpgradeStatus draws a talent and fills an UpgradeStatus, and DoUpgrade takes
 * the talent and price from that status, so the player gets the one that was drawn. The purchase
 * count in UserData links them: it selects the price row and the rune rule, and each stored
 * upgrade moves it on. The upload is queued only after the talent and its payment are written.
 */
#include "rules/talents/talent_rules.h"

#include "backend/tasks/task_creator.h"
#include "data/catalogue/talents/talents.h"
#include "data/offers/offer_triggers.h"
#include "data/save/account.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/crypto.h"
#include "rules/frame/operation.h"
#include "rules/frame/payment.h"

namespace OfflineLogic {

namespace {

using LimitedOfferUtils::TriggerType;

// The next level of each talent that has one, in table order.
std::vector<Shared<DBUpgrade>> Candidates() {
    // A talent not yet owned enters at its first row, an owned one at its level + 1. At the top
    // level GetUpgradeAt finds no row, so the talent drops out, and the list is empty once all are
    // complete.
    std::vector<Shared<DBUpgrade>> candidates;
    for (const Shared<DBUpgrade>& first : DBHelper::GetUniqueUpgrades()) {
        const Shared<DBPlayerUpgrade> owned = DBHelper::GetPlayerUpgrade(first->upgrade_name);
        if (!owned) {
            candidates.push_back(first);
        } else if (auto next = DBHelper::GetUpgradeAt(first->upgrade_name, owned->level + 1)) {
            candidates.push_back(std::move(next));
        }
    }
    return candidates;
}

// The stored number is that of the last purchase: 4 stored gives 5 here. A negative stored number
// cannot give less than 0.
int PurchaseNumber() {
    return std::max(UserData::GetUpgradeNumber() + 1, 0);
}

// True for 5, 10, 15 and so on. The lower bound keeps out 0, which also leaves no remainder.
bool NeedsRune(int number) {
    return number >= 5 && number % 5 == 0;
}

}  // namespace

Shared<DBUpgrade> GetNextRandomUpgrade() {
    const std::vector<Shared<DBUpgrade>> candidates = Candidates();
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

Shared<DBUpgrade> ForceRandomUpgrade() {
    return GetNextRandomUpgrade();
}

// An owned talent at its top level gives null, which CheckUpgradeStatus replaces with a random
// draw. The draw in this method is for a name with neither an owned level nor a first row.
Shared<DBUpgrade> GetForceUpgrade(const std::string& upgradeName) {
    const Shared<DBPlayerUpgrade> owned = DBHelper::GetPlayerUpgrade(upgradeName);
    if (owned) return DBHelper::GetUpgradeAt(upgradeName, owned->level + 1);
    if (auto first = DBHelper::GetUpgradeAt(upgradeName, 1)) return first;
    return GetNextRandomUpgrade();
}

UpgradeStatus CheckUpgradeStatus() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const Shared<AdUpgradeData> adUpgrade = DBHelper::GetAdUpgradeData("Talent");
    UpgradeStatus status;
    status.number = PurchaseNumber();
    status.require_rune = NeedsRune(status.number);
    const Shared<DBUpgradePrice> price = DBHelper::GetUpgradePrice(status.number);
    if (!price) {
        status.error_code = ErrorCode::UPGRADE_NO_UPGRADES;
        return status;
    }
    status.price_gold = price->price;
    status.price_ruby = price->ruby_price;

    const bool levelReached = gameData->level >= price->unlock_level;
    const bool goldEnough = gameData->gold >= price->price;
    // The advert is for a player who has the level but not the gold, and never on a multiple of 5.
    // At number 7, with a price of 1000 and 800 gold, it can be offered; at number 10 it cannot.
    status.can_free_ad_upgrade = status.number % 5 != 0 && !(goldEnough && levelReached) && levelReached &&
                                 adUpgrade->IsFreeAdUpgradeAvailable();
    if (!price->force.empty()) status.nextUpgrade = GetForceUpgrade(price->force);
    if (!status.nextUpgrade) status.nextUpgrade = GetNextRandomUpgrade();

    // A purchase with a ruby price is judged by its rubies alone.
    if (!levelReached) {
        status.error_code = ErrorCode::UPGRADE_NOT_ENOUGH_LEVEL;
    } else if (status.require_rune && gameData->data->rune < status.price_rune) {
        status.error_code = ErrorCode::UPGRADE_NOT_ENOUGH_RUNE;
    } else if (price->ruby_price <= 0 && !goldEnough) {
        status.error_code = ErrorCode::UPGRADE_NOT_ENOUGH_GOLD;
    } else if (gameData->ruby < price->ruby_price) {
        status.error_code = ErrorCode::RUBY_NOT_ENOUGH;
    }
    // This replaces any reason found above, since more gold or levels would not help when no
    // talent is left.
    if (!status.nextUpgrade) status.error_code = ErrorCode::UPGRADE_NO_UPGRADES;

    // Asking for the status is not a pure read: it turns the advert's flag on, and DoUpgrade turns
    // it off when the free upgrade is used.
    if (status.can_free_ad_upgrade) adUpgrade->SetShowAdUpgrade(true);
    status.can_upgrade = status.error_code == ErrorCode::NONE;
    return status;
}

namespace {

UpgradeResponse Refusal(const UpgradeStatus& status, const DBGameData& gameData) {
    UpgradeResponse response = RefusedAs<UpgradeResponse>(Refused(status.error_code));
    const int goldNeed = static_cast<int>(status.price_gold - gameData.gold);
    const int rubyNeed = static_cast<int>(status.price_ruby - gameData.ruby);
    // A shortage of rune, gold or rubies fills in its own need alone, and other codes fill in both
    // gold and rubies. There a need can be negative: a price of 500 with 800 held gives -300, so
    // nothing is lacking.
    switch (status.error_code) {
        case ErrorCode::UPGRADE_NOT_ENOUGH_RUNE:
            if (status.require_rune) {
                response.resourceType = RewardType::rune;
                response.resourceNeed = status.price_rune - gameData.data->rune;
            }
            break;
        case ErrorCode::UPGRADE_NOT_ENOUGH_GOLD:
            response.gold_need = goldNeed;
            break;
        case ErrorCode::RUBY_NOT_ENOUGH:
            response.ruby_need = rubyNeed;
            break;
        default:
            response.gold_need = goldNeed;
            response.ruby_need = rubyNeed;
            break;
    }
    return response;
}

}  // namespace

UpgradeResponse DoUpgrade(const UpgradeStatus& status) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if ((!status.can_upgrade && !status.can_free_ad_upgrade) || !status.nextUpgrade) return Refusal(status, *gameData);

    const Shared<AdUpgradeData> adUpgrade = DBHelper::GetAdUpgradeData("Talent");
    const std::string& name = status.nextUpgrade->upgrade_name;
    Shared<DBPlayerUpgrade> talent = DBHelper::GetPlayerUpgrade(name);
    if (talent) {
        ++talent->level;
    } else {
        talent = ShareCopy(DBPlayerUpgrade{
            .uid = Crypto::NewGuid(), .playerUid = DBHelper::GetPlayerId(), .upgrade_name = name, .level = 1});
    }

    if (status.can_free_ad_upgrade) {
        adUpgrade->SetShowAdUpgrade(false);
    } else {
        constexpr char kLocation[] = "talent_upgrade";
        const EventParams fields{{"item_rarity", std::to_string(status.number)},
                                 {"item_id", name},
                                 {"item_name_code", name},
                                 {"item_level", std::to_string(status.nextUpgrade->level)}};
        if (status.require_rune) Pay(gameData, RunePrice(status.price_rune), kLocation, fields);
        // A ruby price replaces the gold price, as in CheckUpgradeStatus: 1000 gold and 20 rubies
        // cost 20 rubies. A rune is paid on top.
        if (status.price_ruby < 1) {
            if (status.price_gold > 0)
                Pay(gameData, GoldPrice(status.price_gold, ErrorCode::UPGRADE_NOT_ENOUGH_GOLD), kLocation, fields);
        } else {
            Pay(gameData, RubyPrice(status.price_ruby), kLocation, fields);
        }
        adUpgrade->SetCumulativeNormalUpgrade(adUpgrade->GetCumulativeNormalUpgrade() + 1);
    }

    // Must be set before the status is asked again below, since PurchaseNumber counts from it. A
    // free advert upgrade moves it too.
    UserData::SetUpgradeNumber(status.number);
    LimitedOfferUtils::RecordTrigger(*gameData, TriggerType::UpgradeTalent, talent->level);
    // Stored before the next status is asked, which must not draw this level again. The talent and what paid for it
    // (the gold, rubies or rune, the purchase count and the advert's offer, all in the saved game) reach the file in
    // one write: apart, a kill between them would give the talent for nothing or take the price for none.
    try {
        DBService::getInstance().AllOrNothing([&] {
            DBHelper::AddNewItem(talent);
            SaveChanged(gameData);
            DBHelper::PersitGameData();
        });
    } catch (const DatabaseError& error) {
        Log::Warning("A talent is not saved: {}", error.what());
        // The level and the payment were already changed in memory, so a failed write clears the
        // cache rather than let play go on with a talent that was not stored.
        DBHelper::ClearCache();
        return RefusedAs<UpgradeResponse>(Refused(ErrorCode::NOT_SAVED));
    }
    // This looks at the purchase after this one: having bought number 4, the player now faces
    // number 5 and may lack its rune. A level that is too low is reported first and records
    // nothing here.
    if (CheckUpgradeStatus().error_code == ErrorCode::UPGRADE_NOT_ENOUGH_RUNE) {
        LimitedOfferUtils::RecordTrigger(*gameData, TriggerType::UpgradeTalentSeri, talent->level, true);
    }
    TaskCreator::AddTaskPlayerUpgrade(*talent);
    return DoneWith<UpgradeResponse>(ShareCopy(UpgradeData{talent}));
}

}  // namespace OfflineLogic
