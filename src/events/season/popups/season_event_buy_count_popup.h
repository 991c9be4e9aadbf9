#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/ui/ui_label.h"
#include "engine/ui/ui_slider.h"
#include "foundation/singletons/singleton_popup.h"

namespace SeasonEventBuyCount {
// Whether the player holds `price` rubies; when not, offers the top-up for what is missing.
bool HasRubies(int64_t price);
// The header's and the hub's counts after a purchase.
void RefreshCounts();
}  // namespace SeasonEventBuyCount

// A popup that buys a count of something for gems: a slider from one to a limit with a minus and a plus beside it, the
// count, and the price of the count on the buy button. Its title, price and limit are read at its first showing. A
// subclass names them and buys; rubies short of the price open the top-up instead.
template <class T>
class SeasonEventBuyCountPopup : public SingletonPopup<T> {
public:
    void Show() override {
        SingletonPopup<T>::Show();
        if (first_load) {
            first_load = false;
            FirstShow();
            buy_limit = std::max(1, buy_limit);
            currentBuyCount = 1;
        }
        UpdateUI();
        slider->SetValue(0);
    }
    void UpdateUI() {
        slider->SetRange(1, static_cast<float>(buy_limit), true);
        currentBuyCount = std::clamp(currentBuyCount, 1, buy_limit);
        slider->SetValueWithoutNotify(static_cast<float>(currentBuyCount));
        txtBuyCount->SetText(std::to_string(currentBuyCount));
        txtPrice->SetText(std::to_string(Price()));
    }
    void OnClickAddToken() {
        currentBuyCount = std::min(currentBuyCount + 1, buy_limit);
        UpdateUI();
    }
    void OnClickSubToken() {
        currentBuyCount = std::max(currentBuyCount - 1, 1);
        UpdateUI();
    }
    void OnSliderChange(float value) {
        currentBuyCount = static_cast<int>(value);
        UpdateUI();
    }
    void OnClickBuy() {
        if (!SeasonEventBuyCount::HasRubies(Price()) || !Buy()) return;
        currentBuyCount = 1;
        SeasonEventBuyCount::RefreshCounts();
        UpdateUI();
        Bought();
    }

    Ref<UiSlider> slider;
    Ref<UiLabel> txtTitle, txtDesc, txtBuyCount, txtPrice;
    bool first_load = true;
    int tokenPrice = 0;
    int currentBuyCount = 1;
    int buy_limit = 100;

protected:
    SeasonEventBuyCountPopup() {
        this->m_CountsInHome = true;
        this->m_CheckFeaturesOnHide = false;
    }
    // Sets the title, the description, `tokenPrice` and `buy_limit`.
    virtual void FirstShow() = 0;
    // Buys `currentBuyCount` through the rules; false when they refuse.
    virtual bool Buy() = 0;
    // After a purchase, with the count back at one.
    virtual void Bought() = 0;

private:
    int64_t Price() const { return int64_t{tokenPrice} * currentBuyCount; }
};
