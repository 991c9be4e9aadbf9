/*
 * Fills an item card, where the icon decides the form: with one, the amount stands alone; without
 * one, a single text reads like "Potion 5".
 */
#include "foundation/popups/confirm_item.h"

#include <fmt/core.h>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"

void PopupConfirmItem::SetItem(Sprite symbol, Sprite background, Sprite icon, std::string_view name, int amount) {
    _Symbol->SetSprite(symbol);
    _BackGround->SetSprite(background);
    if (!icon) {
        _TxtResult->SetActive(true);
        _TxtResult->SetText(fmt::format("{} {}", name, amount));
    } else {
        _Icon->SetActive(true);
        _Icon->SetSprite(icon);
        _TxtAmount->SetText(fmt::format("{}", amount));
    }
}
