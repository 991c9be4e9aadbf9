/*
 * Keeps the home button in step with the ad-hero offer: a hero on offer shows the button with
 * portrait and countdown, and none hides it. A tap opens the popup and then checks the offer
 * again.
 */
#include "shop/ad_hero/offer_ad_hero_item.h"

#include "data/catalogue/heroes/db_hero_config.h"
#include "engine/ui/ui_image.h"
#include "foundation/loaders/images.h"
#include "shop/ad_hero/offer_ad_hero_utils.h"
#include "shop/ad_hero/popup_offer_ad_hero.h"
#include "shop/offers/offer_window.h"

void OfferAdHeroItem::UpdateUI() {
    UpdateUI(OfferAdHeroUtils::CanShowAdHero());
}

void OfferAdHeroItem::UpdateUI(bool canShow) {
    // A closed offer and a hero missing from the table both end as null here, so one test hides
    // the button for either.
    const Shared<DBHeroConfig> hero = canShow ? OfferAdHeroUtils::GetCurrentAdHero() : nullptr;
    SetActive(hero != nullptr);
    if (!hero) return;
    if (m_Portrait) m_Portrait->SetSprite(GameUtils::LoadHeroAva(hero->hero_name_code));
    UpdateTime();
}

void OfferAdHeroItem::UpdateTime() {
    m_Countdown.Start(*this, m_LbTimeRemain, [] { return OfferAdHeroUtils::Window().GetTimeRemainDisplay(true); });
}

void OfferAdHeroItem::OnClickItem() {
    PopupOfferAdHero::getInstance().Show();
    // An offer that lapsed since the last countdown takes its button with it.
    UpdateUI();
}
