#pragma once

#include "foundation/kit/kit.h"

class ItemCard;

// The one frame of every close-up of an item: the name on the title ribbon, the close button, the picture beside the
// rarity, what the kind adds and the main stat, then the perk lines. Each popup hands in what is its own.
namespace ItemCardViews {

struct Parts {
    kit::View close;    // bound to the popup
    kit::View picture;  // the item's picture
    kit::Views above;   // between the title and the picture
    kit::Views facts;   // under the rarity's name, above the main stat
    kit::Views story;   // between the picture and the perks
    kit::Views below;   // under the perks
};

void ItemDialog(kit::ScreenRoot root, ItemCard& card, const Parts& parts);

// One of a close-up's buttons, all of one size, whose tap runs `handler` of the popup; `term` of the gear's texts
// gives its label in the language shown, `text` in English.
template <class Popup, class Handler>
kit::View ActionButton(std::string_view name, std::string_view text, std::string_view term, kit::Tone tone,
                       Popup& popup, Handler handler) {
    return kit::Button(name, text, tone)
        .Localized(term, LanguageCategory::Equipment)
        .Size(160, 76)
        .OnTap(popup, handler);
}

}  // namespace ItemCardViews
