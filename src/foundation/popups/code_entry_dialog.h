#pragma once

#include <string_view>

#include "foundation/kit/view.h"

class Component;

// A small dialog to type a code in: the heading and its close button, a picture in rays, what to type, and below it
// the field and whatever goes with it, the button that sends the code last. Gift codes and a friend's referral code
// are entered in one.
void CodeEntryDialog(Component& popup, const kit::View& heading, const kit::View& close, std::string_view icon,
                     const kit::View& explanation, const kit::Views& below);
