#include "run/offers/round_offer.h"

#include "combat/hero/hero_controller.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/worlds/db_room.h"
#include "data/catalogue/worlds/rooms.h"
#include "data/modes/mode_row.h"
#include "data/shop/merchant.h"
#include "engine/async/waits.h"
#include "engine/scene/component.h"
#include "run/core/in_game_manager.h"
#include "run/merchant/merchant_manager.h"
#include "run/merchant/merchant_stock.h"
#include "run/merchant/popup_black_market.h"
#include "run/offers/ad_boost_manager.h"
#include "run/offers/popup_ad_boost.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace RoundOffer {

namespace {

GameDataManager& Run() {
    return GameDataManager::getInstance();
}

// The run goes on with nothing else in front of the player: no perk popup up or waiting, no pause, no death.
bool RunIsFree() {
    InGameManager& manager = InGameManager::getInstance();
    const InGameBase* scene = manager.GetCurrentGameBase();
    const HeroController* hero = manager.m_Hero.Get();
    return InGameManager::IS_ON_GAME && !InGameManager::IS_PAUSE && !InGameManager::IS_SHOWING_POPUP_PERK &&
           Run().m_PopupPerkOrder.empty() && scene && !scene->IS_ENDED_GAME && hero &&
           hero->m_CurrentState != HeroState::Die;
}

// A popup's close, kept apart from the routine: a run that ends stops the routine, and the popup may close later.
Action<> Closer(const Shared<bool>& closed) {
    return [closed] {
        *closed = true;
        Run().DequeueOrder();
    };
}

}  // namespace

Offers Roll(const DBRoom& room) {
    Offers offers;
    if (const auto [comes, box] = MerchantManager::CanShowMerchant(room); comes) {
        const std::string merchant = MerchantManager::OpenMerchantBox(box);
        if (!merchant.empty() && !DBHelper::GetListMerchantShop(merchant).empty()) {
            offers.merchantBoxId = box;
            offers.merchantId = merchant;
        }
    }
    offers.boost = AdBoostManager::CanShowAdBoost(room, "");
    return offers;
}

Routine Present(Offers offers, int world) {
    if (!offers.merchantId.empty()) {
        co_await WaitUntil{RunIsFree};
        const auto closed = MakeShared<bool>(false);
        PopupBlackMarket& market = PopupBlackMarket::getInstance();
        market.currentMerchantItems.clear();
        // A popup with no card to offer closes as it opens.
        if (market.Show(offers.merchantBoxId, {}, Closer(closed), {}, {}) && market.IsShowing()) {
            // Drawn now, so that no good is a perk that a card gives for nothing.
            std::vector<std::string> cards;
            for (const Shared<PerkModel>& perk : market.m_ListPerks) cards.push_back(perk->m_NameCode);
            market.currentMerchantItems = MerchantStock::Draw(offers.merchantId, cards);
            market.Reload();
            co_await WaitUntil{[closed] { return *closed; }};
        }
    }
    if (offers.boost) {
        co_await WaitUntil{RunIsFree};
        const auto closed = MakeShared<bool>(false);
        PopupAdBoost::getInstance().Show(world, offers.boost, Closer(closed));
        co_await WaitUntil{[closed] { return *closed; }};
    }
}

void OnRoundCleared(Component& host, int round, int rounds) {
    if (round != 0 || rounds < 2 || !ModeRows::Current().roundOffers) return;
    const int world = Run().m_CurWorld;
    const Shared<DBRoom> room = DBHelper::GetDBRoom(world, kRoom);
    if (!room) return;
    Offers offers = Roll(*room);
    if (!offers.merchantId.empty() || offers.boost) host.StartRoutine(Present(std::move(offers), world));
}

}  // namespace RoundOffer
