#include "shop/ad_hero/offer_ad_hero_item.h"

#include "data/catalogue/heroes/db_hero_config.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/util/call_func_delay.h"
#include "shop/ad_hero/offer_ad_hero_utils.h"
#include "shop/ad_hero/popup_offer_ad_hero.h"
#include "shop/offers/offer_window.h"

void OfferAdHeroItem::UpdateUI() {
    UpdateUI(OfferAdHeroUtils::CanShowAdHero());
}

void OfferAdHeroItem::UpdateUI(bool canShow) {
    const Shared<DBHeroConfig> hero = canShow ? OfferAdHeroUtils::GetCurrentAdHero() : nullptr;
    SetActive(hero != nullptr);
    if (!hero) return;
    if (m_Portrait) m_Portrait->SetSprite(GameUtils::LoadHeroAva(hero->hero_name_code));
    UpdateTime();
}

void OfferAdHeroItem::UpdateTime() {
    if (!IsActive()) return;
    const std::string time = OfferAdHeroUtils::Window().GetTimeRemainDisplay(true);
    if (time.empty()) {
        SetActive(false);
        return;
    }
    if (m_LbTimeRemain) m_LbTimeRemain->SetText(time);
    // Each refresh starts one countdown; the earlier ones stop at their next tick.
    CallFuncDelay::CallFunc(60, true, Bind(this, [this, countdown = ++m_Countdowns] {
                                if (countdown == m_Countdowns) UpdateTime();
                            }));
}

void OfferAdHeroItem::OnClickItem() {
    PopupOfferAdHero::getInstance().Show();
    // An offer that lapsed since the last countdown takes its button with it.
    UpdateUI();
}
