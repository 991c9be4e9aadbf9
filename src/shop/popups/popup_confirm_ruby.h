#pragma once

#include <utility>

#include "engine/async/task.h"
#include "foundation/popups/confirm_item.h"
#include "foundation/singletons/singleton_popup.h"

class ChestAnimation;
class UiButton;
class UiImage;
class UiLabel;

// Asks before rubies are spent: the price, an optional quantity, and either a copy of the item being bought (its
// picture, or its chest) or the request's message. Each answer removes the popup, so the next request starts afresh;
// the back key does not answer. Whether to ask is the caller's choice.
class PopupConfirmRubyBase : public Component {
public:
    // `item` is the tapped view to copy, or none for the message.
    void Fill(Ref<Node> item, const ConfirmItemData& data);

    Ref<Node> objectHolder, bg;
    Ref<UiImage> m_ItemPicture;
    Ref<ChestAnimation> m_ItemChest;
    Ref<UiLabel> txtTitle, txtRuby, txtQuantity, txtMsg;
};

class PopupConfirmRuby : public SingletonPopup<PopupConfirmRuby> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/PopupConfirmRuby";
    static PopupConfirmRuby& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupConfirmRuby"); }
    PopupConfirmRuby() { m_CountsInHome = true; }

    // True when the player goes on with rubies.
    static Task<bool> ShowAsync(Ref<Node> item, ConfirmItemData data);
    using SingletonPopup::Show;
    void Show(Ref<Node> item, const ConfirmItemData& data, Action<bool> callback);
    void ClickContinue();
    void Close();

    Ref<PopupConfirmRubyBase> m_Body;
    Action<bool> ContinueAction;
};

// The same with a second way to pay: watching an ad, while ads are left.
class PopupConfirmRubyOrAd : public SingletonPopup<PopupConfirmRubyOrAd> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/PopupConfirmRubyOrAd";
    static PopupConfirmRubyOrAd& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupConfirmRubyOrAd");
    }
    PopupConfirmRubyOrAd() { m_CountsInHome = true; }

    // (go on with rubies, go on with an ad); both false when closed.
    static Task<std::pair<bool, bool>> ShowAsync(Ref<Node> item, ConfirmItemData data);
    using SingletonPopup::Show;
    void Show(Ref<Node> item, const ConfirmItemData& data, Action<bool, bool> callback);
    void ClickContinueWithRuby();
    void ClickContinueWithAd();
    void Close();

    Ref<PopupConfirmRubyBase> m_Body;
    Ref<UiButton> btnFreeAd;
    Ref<UiLabel> txtFreeAdLeft;
    Action<bool, bool> ContinueAction;
};
