/*
 * Runs one offer of stamina, paid with rubies, an advert or real money according to the config's
 * price_unit. SetConfig keeps the config and shows the button and price of that unit. For an
 * advert, Update then redraws the countdown each second through ApplyAdWait until no attempts are
 * left. A tap passes the kept config to the owner's callback, which does the rest.
 */
#include "home/topup/item_stamina.h"

#include <cmath>

#include "data/config/config_values.h"
#include "data/config/game_player_prefs.h"
#include "data/save/game_data.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/colors.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "home/header/stamina_utils.h"
#include "shop/purchase/store_purchase.h"

namespace {

// Added to the next check once the attempts have run out, so that the count is not asked for every
// second.
constexpr int kSuspendSeconds = 3600;

void ShowButton(const Ref<UiButton>& button, bool on) {
    if (button) button->SetActive(on);
}

void ShowNode(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

void ItemStamina::SetConfig(const DBStaminaConfig& config) {
    staminaConfig = config;
    // Everything is switched off first, so a cell given another unit keeps nothing of the last
    // one. A unit that matches no branch leaves all three buttons hidden.
    for (const Ref<UiButton>& button : {btnAd, btnRuby, btnUsd}) ShowButton(button, false);
    ShowNode(iconStaminaAds, false);
    ShowNode(iconStaminaRuby, false);
    txtAdsRemain->SetActive(false);
    if (config.price_unit == "ruby") {
        ShowNode(iconStaminaRuby, true);
        ShowButton(btnRuby, true);
        txtRuby->SetText("x" + std::to_string(config.price));
        const Shared<DBGameData> save = DBHelper::GetGameData();
        // With no save loaded, the price is coloured as one that the player cannot pay.
        txtRuby->SetColor(MyUtils::GetPriceColor(save && save->ruby >= config.price));
    } else if (config.price_unit == "ad") {
        ShowNode(iconStaminaAds, true);
        ShowButton(btnAd, true);
        ApplyAdWait();
    } else if (config.price_unit == "usd") {
        ShowButton(btnUsd, true);
        txtUsd->SetText(StorePurchase::PriceLabel(static_cast<float>(config.price)));
    }
    txtReward->SetText("x" + std::to_string(config.value));
    if (config.price_unit != "ad") return;
    // Can fall below zero; the text then shows 0.
    const int left = StaminaUtils::GetCount(config);
    txtAdsRemain->SetActive(true);
    txtAdsRemain->SetText(StringUtils::ToUpper(LanguageUtils::GetLocalizeString("remain_attempts", "Attempts left",
                                                                                LanguageCategory::Common)) +
                          ": " + std::to_string(std::max(left, 0)));
    // Must come after ApplyAdWait, which may have just enabled the button because the wait was
    // over.
    if (left < 1) SetInteract(false);
}

void ItemStamina::ApplyAdWait() {
    // A negative result counts as no wait to serve, so the advert is ready at once.
    const int since = GamePlayerPrefs::CheckLastTime("pref_last_time_stamina_ads");
    // The setting is in minutes and the rest in seconds: the default of 5 gives 300, and 120 s
    // after the last advert the button counts down from 180.
    const int wait = DBHelper::GetConfigInt("stamina_ads_wait", 5) * 60;
    SimpleLog::Log("Stamina min", since, wait);
    const bool ready = since < 0 || since >= wait;
    if (Ref<UiImage> face = btnAd->GetNode().Get<UiImage>()) face->SetSprite(GameUtils::LoadButtonYellow(ready));
    btnAd->SetInteractable(ready);
    txtAd->SetText(ready ? LanguageUtils::GetLocalizeString("free", "Free", LanguageCategory::Common)
                         : MyUtils::FormatTimeSeconds(wait - since));
}

void ItemStamina::Update() {
    if (staminaConfig.price_unit != "ad") return;
    const double now = Time::Now(Clock::Real);
    if (now < nextUpdate) return;
    // Rounds up to the next whole second, so the label is redrawn about once a second and not on
    // every frame: at 12.4 the next turn is at 13.
    nextUpdate = static_cast<int>(std::floor(now)) + 1;
    if (StaminaUtils::GetCount(staminaConfig) < 1) {
        SetInteract(false);
        // Goes on top of the second just added: at 12.4 with no attempts left, the next check
        // falls at 3613.
        nextUpdate += kSuspendSeconds;
        return;
    }
    ApplyAdWait();
}

void ItemStamina::ClickAds() {
    CallIfSet(WatchAdAction, staminaConfig);
}

void ItemStamina::ClickRuby() {
    CallIfSet(BuyRubyAction, staminaConfig, iconStaminaRuby);
}

void ItemStamina::ClickPurchase() {
    CallIfSet(PurchaseAction, staminaConfig);
}

// Works through listButtons and not the three named refs, so a button missing from that list keeps
// its state.
void ItemStamina::SetInteract(bool on) {
    for (const Ref<UiButton>& button : listButtons)
        if (button) button->SetInteractable(on);
}

// The first button with that node name wins; with no match the ref is empty, so test it before
// use.
Ref<UiButton> ItemStamina::getButton(const std::string& name) const {
    for (const Ref<UiButton>& button : listButtons)
        if (button && button->GetNode().Name() == name) return button;
    return {};
}
