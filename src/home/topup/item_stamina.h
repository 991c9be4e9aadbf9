#pragma once

#include <string>
#include <vector>

#include "data/account/db_stamina_config.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class UiButton;
class UiImage;
class UiLabel;

// One stamina pack in the stamina popup: what it gives, and a button for its price in rubies, an advert or money. An
// advert pack counts down its wait between two adverts once a second, and shows the adverts left in this time frame.
class ItemStamina : public Component {
public:
    void SetConfig(const DBStaminaConfig& config);
    void ClickAds();
    void ClickRuby();
    void ClickPurchase();
    void SetInteract(bool on);
    Ref<UiButton> getButton(const std::string& name) const;

    void Update() override;

    DBStaminaConfig staminaConfig;
    Ref<UiButton> btnAd, btnRuby, btnUsd;
    Ref<UiLabel> txtAd, txtRuby, txtUsd;
    Ref<Node> iconStaminaAds, iconStaminaRuby;
    Ref<UiLabel> txtReward, txtAdsRemain;
    std::vector<Ref<UiButton>> listButtons;
    Action<const DBStaminaConfig&> WatchAdAction;
    Action<const DBStaminaConfig&, Ref<Node>> BuyRubyAction;
    Action<const DBStaminaConfig&> PurchaseAction;
    int nextUpdate = 1;

private:
    void ApplyAdWait();
};
