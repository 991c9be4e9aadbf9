#pragma once

#include <vector>

#include "engine/scene/component.h"

struct DBGameData;
class UiButton;
class UiImage;
class IconStamina;
class UiLabel;

namespace kit {
class View;
}

// The strip of currency counters at the top of the mail, the shop and their like: stamina (or in its place shop
// tokens or skin buttons), gold, rubies and, where asked, the season event's tokens. It follows every change of money
// that the game announces; the screen that shows it draws it once with UpdateUI.
class MoneyPanel : public Component {
public:
    Ref<UiLabel> m_LbGold;
    Ref<UiLabel> m_LbDiamond;
    Ref<IconStamina> iconStamina;
    Ref<UiButton> btnAddStamina;
    Ref<Node> staminaItem;
    Ref<Node> shopTokenItem;
    Ref<UiLabel> txtShopToken;
    Ref<Node> skinButton;
    Ref<UiLabel> txtSkinButton;
    bool _ShowEventItem = false;
    Ref<Node> _GroupEvenItem;
    Ref<UiLabel> _TxtEventItem;
    // Where rewards that fly to the panel land.
    Ref<UiImage> iconGold, iconRuby;
    std::vector<Ref<UiButton>> listBtnAdds;

    // The counters, bound to `panel`; for Make<MoneyPanel>.
    static kit::View Describe(MoneyPanel& panel);

    void OnEnable() override;
    void OnDisable() override;

    // Every counter, from the save. A save that cannot be read leaves them as they were.
    void UpdateUI();
    void OnUpdateMoney() { UpdateUI(); }
    // Gold, rubies and the event's tokens.
    void UpdateUIEventItem();
    // Shows the event's tokens, whatever _ShowEventItem says.
    void UpdateEventItemCount();
    // The top-up button works unless the stamina is unlimited.
    void SetStamina(const DBGameData& gameData);

    // In place of the stamina, or not.
    void ShowShopToken(bool isShow);
    void ShowSkinButton(bool isShow);
    void ShowStamina(bool isShow);

    void ClickShopToken();
    void goToShopGold();
    void goToShopRuby();
    void goToAddStamina();

private:
    void ShowGoldAndRuby(const DBGameData& gameData);
};
