#pragma once

#include "foundation/kit/kit.h"

class GachaBoxItem;
class UiLabel;

// The parts that the offer popups and cards are built from, so that every offer reads alike: a ribbon over its
// picture, the value it boasts, what it gives, the time left and the price on the buy button.
namespace OfferKit {

// "HOT" or "250%", in a tag for a corner.
kit::View ValueTag(Ref<UiLabel>& label);
// The loot table's contents in a row of icons.
kit::View BoxPreview(Ref<GachaBoxItem>& preview);
kit::View TimeLeft(Ref<UiLabel>& label);

template <class Popup, class Handler>
kit::View BuyButton(Popup& popup, Handler handler, Ref<UiLabel>& price) {
    return kit::Button("BtnBuy", kit::Tone::Confirm, kit::Title("$0.99").Named("TxtPrice").Into(price))
        .Size(280, 96)
        .OnTap(popup, handler);
}

}  // namespace OfferKit
