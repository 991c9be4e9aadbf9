/*
 * Builds the code entry popup from the parts its caller passes in; the dialog and its order
 * controller must be given the same order, TransparentInfo.
 */
#include "foundation/popups/code_entry_dialog.h"

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"

using namespace kit;

void CodeEntryDialog(Component& popup, const View& heading, const View& close, std::string_view icon,
                     const View& explanation, const Views& below) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 16}, heading, close,
           Stack(Rays(150, palette::kGold.WithAlpha(0.3f)), Icon(icon, 96)).Size(150), explanation, below);
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
