#pragma once

#include <string>

#include "foundation/singletons/singleton_popup.h"

class UiLabel;
struct DBShopItem;

// The offer of unlimited stamina, which follows every few stamina packs taken.
class PopupBuyUnlimitedStamina : public SingletonPopup<PopupBuyUnlimitedStamina> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupBuyUnlimitedStamina";
    static PopupBuyUnlimitedStamina& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupBuyUnlimitedStamina");
    }

    // Counts the packs taken since the offer last showed, and shows it once they reach "step_show_unlimited_stamina".
    // False when there is no save or stamina is unlimited already.
    static bool CheckShouldShow(const std::string& location);

    PopupBuyUnlimitedStamina() { m_CountsInHome = true; }
    using SingletonPopup::Show;
    void Show(const std::string& location);
    void Hide() override;
    void OnBackPress() override { Hide(); }
    void OnClickBuy();

    std::string m_Location;
    Ref<UiLabel> txtTitle, txtDesc, txtPrice;
    bool first_load = true;
    Shared<DBShopItem> dbShopItem;

private:
    Task<> Buy();
};
