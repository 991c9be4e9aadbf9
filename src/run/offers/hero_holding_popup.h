#pragma once

#include <utility>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"
#include "run/offers/hero_hold.h"

// A popup of the run that holds the hero while it is open (HeroHold). Closing it removes it for good, tells the one who
// opened it, and lets the hero go, once however it closes.
template <class T>
class HeroHoldingPopup : public SingletonPopup<T> {
public:
    void Hide() override {
        if (m_Closing) return SingletonPopup<T>::Hide();
        m_Closing = true;
        this->RemovePopup();
        const Action<> onHide = std::exchange(m_OnHide, {});
        CallIfSet(onHide);
        HeroHold::Release();
    }

    Action<> m_OnHide;

protected:
    // For the popup's Show: `onHide` runs once it closes.
    void HoldHero(Action<> onHide) {
        m_OnHide = std::move(onHide);
        HeroHold::Hold();
    }

private:
    bool m_Closing = false;
};
