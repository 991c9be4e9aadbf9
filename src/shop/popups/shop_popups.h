#pragma once

#include <string_view>

// The shop's popups that other screens open.
namespace PopupShopInstant {
// The ruby packs, opened from a screen that lacks `rubyNeed` rubies; `location` names that screen.
void Show(int rubyNeed, std::string_view location);
}  // namespace PopupShopInstant

namespace PopupShopIngame {
// The shop that a run opens over itself.
void CheckShowPopup();
}  // namespace PopupShopIngame
