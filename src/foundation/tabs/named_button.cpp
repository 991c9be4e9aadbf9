/*
 * Sets each button's node active according to an exact, case-sensitive search for its name, so an
 * empty list of names hides them all.
 */
#include "foundation/tabs/named_button.h"

#include <algorithm>

#include "engine/ui/ui_button.h"

void NamedButton::Show(std::span<const std::string> buttonNames, std::span<const NamedButton> listButtons) {
    for (const NamedButton& entry : listButtons) {
        entry.button->GetNode().SetActive(std::ranges::find(buttonNames, entry.name) != buttonNames.end());
    }
}
