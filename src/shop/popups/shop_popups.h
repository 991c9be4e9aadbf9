#pragma once

#include <string>
#include <string_view>

#include "foundation/singletons/singleton_popup.h"

class MoneyPanel;
class ShopGem;
class UiImage;
class UiLabel;
struct Message;

// The ruby packs, opened where rubies run short: only the first pack that covers the need, and the last pack. A tap on
// a pack buys it as in the shop tab, and after any purchase the packs are chosen again for the same need.
class PopupShopInstant : public SingletonPopup<PopupShopInstant> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Shop/PopupShopInstant";
    static PopupShopInstant& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupShopInstant"); }
    PopupShopInstant() {
        m_CountsInHome = true;
        m_CheckFeaturesOnHide = false;
    }

    // `location` names the screen that lacks `rubyNeed` rubies.
    static void Show(int rubyNeed, std::string_view location);
    void Show() override;
    void ClickClose();
    void UpdateItem(const Message& message);

    Ref<ShopGem> shopGem;
    Ref<MoneyPanel> moneyPanel;
    int m_RubyNeed = 100;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Every ruby pack, over a run.
class PopupShopIngame : public SingletonPopup<PopupShopIngame> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Shop/PopupShopIngame";
    static PopupShopIngame& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupShopIngame"); }

    static void CheckShowPopup();
    void Show() override;
    void ClickClose();
    void UpdateItem(const Message& message);

    Ref<ShopGem> shopGem;
    Ref<MoneyPanel> moneyPanel;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// What the shop token is: its picture, name, subtitle and description.
class PopupShopToken : public SingletonPopup<PopupShopToken> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Shop/PopupShopToken";
    static PopupShopToken& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupShopToken"); }

    using SingletonPopup::Show;
    void Show(const std::string& iconPath, const std::string& nameCode);

    Ref<UiImage> img;
    Ref<UiLabel> txtTitle, txtSubTitle, txtDesc;
};
