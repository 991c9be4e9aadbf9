/*
 * Gathers the names of popups that are not closing and the visible UI items as text, and climbs a
 * node's parents to find a text field.
 */
#include "playtest/screen_reading.h"

#include <fmt/format.h>

#include "engine/ui/inspect.h"
#include "engine/ui/ui_text_field.h"
#include "foundation/popups/popup.h"

std::vector<std::string> OpenPopupNames() {
    std::vector<std::string> names;
    for (const Ref<Popup>& popup : FindAllOfType<Popup>()) {
        if (!popup->IsClosing()) names.push_back(popup->GetNode().Name());
    }
    return names;
}

std::string ShowingLines() {
    std::string lines;
    for (const Ui::VisibleItem& item : Ui::ListVisible()) {
        if (item.kind == Ui::VisibleItem::Kind::Control && !item.tappable) continue;
        // The break leads each line, so the result can follow a heading directly and stays empty
        // when nothing shows.
        lines += fmt::format("\n  {} \"{}\"", item.name, item.text);
    }
    return lines;
}

bool IsTyped(Node& text) {
    for (Node* node = &text; node; node = node->Parent())
        if (node->Get<UiTextField>()) return true;
    return false;
}
