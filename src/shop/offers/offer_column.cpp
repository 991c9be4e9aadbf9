/*
 * Builds the home's row of offer buttons and decides which of them show. Describe lays out the
 * buttons, each hidden at first and bound to a ref of the column, and Refresh then updates them.
 * The ad-hero, merge and limited buttons are components whose own UpdateUI is called, while the
 * gold, growth fund and season buttons are plain nodes that Refresh switches itself. Taps go
 * either to the button's component or through HomePress to the home screen.
 */
#include "shop/offers/offer_column.h"

#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "data/season_event/season_event_manager.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/home_screen.h"
#include "rewards/season/season_event_art.h"
#include "rules/shop/growth_fund_utils.h"
#include "shop/ad_hero/offer_ad_hero_item.h"
#include "shop/ad_hero/offer_ad_hero_utils.h"
#include "shop/gold_offer/offer_gold_utils.h"
#include "shop/limited_offer/limited_offer_button.h"
#include "shop/merge_offer/offer_merge_item.h"
#include "shop/offers/offer_window.h"

using namespace kit;

namespace {

// The column stands on the home, whose presses these are.
void HomePress(void (HomeScreen::*press)()) {
    // Without a live home the press is dropped.
    if (HomeScreen* home = HomeScreen::Live()) (home->*press)();
}

// Small enough that a row of them fits between the header and the world card of the shortest phone.
constexpr float kButton = 68;

// A picture with its time left over its lower edge.
View OfferButton(View picture, Ref<UiLabel>& time) {
    // The label is bound to the caller's `time`, so each button passes the field that its later
    // updates write to.
    return Stack(picture,
                 Caption().Outlined().FontSize(18).Named("LbTimeRemain").Into(time).Over(Anchor::Bottom, {0, 2}))
        .Size(kButton);
}

View AdHeroButton(OfferColumn& column) {
    return Make<OfferAdHeroItem>([](OfferAdHeroItem& item) {
               return OfferButton(Slot(Tone::Magic).Size(kButton).Into(item.m_Portrait), item.m_LbTimeRemain)
                   .OnTap(item, &OfferAdHeroItem::OnClickItem);
           })
        .Named("btnAdHero")
        .Into(column.m_AdHero)
        .Hidden();
}

View MergeButton(OfferColumn& column) {
    return Make<OfferMergeItem>([](OfferMergeItem& item) {
               // The slot's background and its picture are bound to separate refs, so the item can
               // change one without the other.
               return OfferButton(Slot(Tone::Info).Size(kButton).IntoBackground(item.m_Frame).Into(item.m_Picture),
                                  item.m_LbTimeRemain)
                   .OnTap(item, &OfferMergeItem::OnClickItem);
           })
        .Named("BtnOfferMerge")
        .Into(column.m_Merge)
        .Hidden();
}

View GoldButton(OfferColumn& column) {
    // This button has no component of its own, so its label belongs to the column and Refresh has
    // to fill it.
    return OfferButton(Slot(Tone::Reward, icons::kGold).Size(kButton), column.m_GoldTime)
        .OnTap(column, [] { HomePress(&HomeScreen::OnClickOfferGold); })
        .Named("btnOfferGold")
        .Into(column.m_Gold)
        .Hidden();
}

View GrowthFundButton(OfferColumn& column) {
    // The dot has its own ref and starts hidden: Refresh shows the button, ShowGrowthFundNoti the
    // dot. Since the dot sits inside the button, it cannot be seen while the button is hidden.
    return Stack(Slot(Tone::Confirm, "Images/GameFeatureIcon/icFeature_GrowthFund").Size(kButton),
                 Badge().Named("icon_notice").At(Anchor::TopRight, {4, 4}).Hidden().Into(column.m_GrowthFundNoti))
        .Size(kButton)
        .OnTap(column, [] { HomePress(&HomeScreen::OnClickGrowthFund); })
        .Named("btnGrowthFund")
        .Into(column.m_GrowthFund)
        .Hidden();
}

View SeasonOfferButton(OfferColumn& column) {
    return Stack(Slot(Tone::Magic).Size(kButton),
                 Icon(SeasonEventToken::kFolder + std::string("summer"), kButton - 16).With<SeasonEventToken>(),
                 Tag("%").At(Anchor::TopRight, {4, 4}))
        .Size(kButton)
        .OnTap(column, [] { HomePress(&HomeScreen::OnClickSeasonEventOffer); })
        .Named("btnSeasonEventOffer")
        .Into(column.m_SeasonEventOffer)
        .Hidden();
}

View LimitedButton(OfferColumn& column) {
    // The component keeps the time label, but the tap goes to the home rather than to the item.
    return Make<LimitedOfferButton>([](LimitedOfferButton& item) {
               return OfferButton(Slot(Tone::Danger, "Images/GameFeatureIcon/icFeature_LimitedOffer").Size(kButton),
                                  item.m_LbTimeRemain)
                   .OnTap(item, [] { HomePress(&HomeScreen::OnClickFeature_LimitedOffer); });
           })
        .Named("btnLimitedOffer")
        .Into(column.m_Limited)
        .Hidden();
}

}  // namespace

View OfferColumn::Describe() {
    return Make<OfferColumn>([](OfferColumn& column) {
               return Row({.gap = 10}, AdHeroButton(column), GoldButton(column), MergeButton(column),
                          GrowthFundButton(column), SeasonOfferButton(column), LimitedButton(column));
           })
        .Named("OfferColumn");
}

void OfferColumn::Refresh() {
    // Asked once and used twice, so the ad-hero button and the gold button are decided from the
    // same answer. If it were asked again for gold, a change in between could let both show or
    // neither.
    const bool adHero = OfferAdHeroUtils::CanShowAdHero();
    if (m_AdHero) m_AdHero->UpdateUI(adHero);
    const bool gold = !adHero && OfferGoldUtils::CanShowOfferGold();
    if (m_Gold) m_Gold->SetActive(gold);
    // The text is read only while the button shows, and is as fresh as the last refresh, since no
    // countdown is started for it here.
    if (gold && m_GoldTime) m_GoldTime->SetText(OfferGoldUtils::Window().GetTimeRemainDisplay(true));
    if (m_Merge) m_Merge->UpdateUI();
    if (m_Limited) m_Limited->UpdateUI();
    if (m_GrowthFund) m_GrowthFund->SetActive(FeatureGate::IsUnlocked(GameFeature::GrowthFund));
    // All three must hold: a season is running, the player has unlocked the feature, and the
    // season's offer is still available.
    if (m_SeasonEventOffer)
        m_SeasonEventOffer->SetActive(SeasonEventManager::CheckSeasonEventAvailable() &&
                                      FeatureGate::IsUnlocked(GameFeature::SeasonEvent) &&
                                      SeasonEventManager::CheckSeasonOfferAvailable());
}

void OfferColumn::ShowGrowthFundNoti() {
    if (m_GrowthFundNoti) m_GrowthFundNoti->SetActive(GrowthFundUtils::ShouldShowGrowthNoti());
}
