#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// A purchase to confirm with rubies, as the battle pass, the season lottery and the shop describe it to the ruby
// confirmation popups.
struct ConfirmItemData {
    // Offers a free-by-ad button beside the ruby price.
    bool showConfirmAd = false;
    // The ad button works only while this is above 0.
    int ads_left = 0;
    // Shown with thousands separators when at least 1, and the {0} of the message.
    int quantity = 0;
    int ruby = 0;
    // Of the item's background, as colour text.
    std::string bgColor;
    // In the ConfirmRubyItem category: the message shown when there is no item picture.
    std::string text_code;
};

// An item card of the confirmation popups: a picture and its amount, or without a picture the name and amount in words.
class PopupConfirmItem : public Component {
public:
    void SetItem(Sprite symbol, Sprite background, Sprite icon, std::string_view name, int amount);

    Ref<UiImage> _Symbol, _BackGround, _Icon;
    Ref<UiLabel> _TxtAmount, _TxtResult;
};
