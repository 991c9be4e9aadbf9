#pragma once

#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/scene/message_bus.h"
#include "foundation/singletons/singleton_popup.h"
#include "foundation/util/call_func_delay.h"

// What the offer popups share. A showing mostly sells one shop row: for its first second the popup refuses to close (a
// tap meant for what was under it must not dismiss it), and the back key does nothing. While it shows, and only
// then, it hears the shop's updates: the purchase of its own row closes it whatever the guard says, after the
// success message in a run, whose button goes on with the run; another row's update closes it as a tap would. When
// it goes it clears its step of the home's automatic popups and calls the caller's close action.
namespace OfferPopups {

// Asks the home to let the step `homeMark` of its automatic popups fire again.
void ClearHomeMark(std::string_view homeMark);
// The message that ends an in-run purchase; its button calls `onBuy`.
void ShowPurchaseSuccess(Action<> onBuy);
// The same message, done when its button is pressed, so that a reveal waits until the player has read it.
Task<> ShowPurchaseSuccessAsync();

}  // namespace OfferPopups

template <class T>
class OfferPopup : public SingletonPopup<T> {
public:
    // Closing is refused during the guard.
    void Hide() override {
        if (!m_CanClose) return;
        CloseNow();
    }
    void OnBackPress() override {}

    bool m_CanClose = true;
    bool m_IsIngame = false;
    Action<> m_OnBuyOffer;
    Action<> m_OnCloseOffer;

protected:
    explicit OfferPopup(std::string homeMark) : m_HomeMark(std::move(homeMark)) { this->m_CountsInHome = true; }

    // Shows the popup for the row `nameCode` and starts the guard.
    void BeginShowing(std::string nameCode, bool ingame = false, Action<> onBuyOffer = {}, Action<> onCloseOffer = {}) {
        m_NameCode = std::move(nameCode);
        m_IsIngame = ingame;
        m_OnBuyOffer = std::move(onBuyOffer);
        m_OnCloseOffer = std::move(onCloseOffer);
        SingletonPopup<T>::Show();
        if (ListensToShop()) MessageBus::AddReceiver(this, "OnShopUpdateItem", &OfferPopup::OnShopUpdateItem);
        m_CanClose = false;
        // A showing's guard is its own: one closed and shown again within the second starts a new one.
        CallFuncDelay::CallFunc(1, true, Bind(this, [this, showing = ++m_Showings] {
                                    if (showing == m_Showings) m_CanClose = true;
                                }));
    }
    // A run that starts takes no heed of the guard.
    void CloseForRun() override { CloseNow(); }
    // Closes at once, as the end of a purchase or a popup that has nothing to show does.
    void CloseNow() {
        m_CanClose = true;
        MessageBus::RemoveReceiver(this, "OnShopUpdateItem");
        const bool wasShowing = this->IsShowing();
        SingletonPopup<T>::Hide();
        if (!wasShowing) return;
        OfferPopups::ClearHomeMark(m_HomeMark);
        const Action<> onClose = std::exchange(m_OnCloseOffer, {});
        CallIfSet(onClose);
    }
    const std::string& NameCode() const { return m_NameCode; }
    // A popup that sells no row hears no shop updates; one that sells several names them all here.
    virtual bool ListensToShop() const { return !m_NameCode.empty(); }
    virtual bool IsOwnRow(const std::string& nameCode) const { return nameCode == m_NameCode; }

private:
    void OnShopUpdateItem(const Message& message) {
        if (!this->IsShowing()) return;
        if (!IsOwnRow(message.Get<std::string>("name_code"))) return Hide();
        if (m_IsIngame) {
            // The run goes on through the success message, not through the close action.
            m_OnCloseOffer = {};
            OfferPopups::ShowPurchaseSuccess(std::exchange(m_OnBuyOffer, {}));
        }
        CloseNow();
    }

    std::string m_HomeMark;
    std::string m_NameCode;
    int m_Showings = 0;
};

class UiLabel;

// The small steps that the offer screens repeat on fields that a template may leave unbound.
namespace OfferViews {

void SetText(const Ref<UiLabel>& label, std::string_view text);
void ShowIf(const Ref<Node>& node, bool shown);
// The value an offer boasts: "250%" for a multiple of 2.5, "HOT" for none above 1.
std::string MultipleText(float multiple);
// Shows the offer animation named `name` under `parent`, reusing the one shown when it is the same and dropping
// it when there is none of that name.
void ShowOfferAnimation(Ref<Node>& current, const Ref<Node>& parent, const std::string& name);

}  // namespace OfferViews
