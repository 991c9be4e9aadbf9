#pragma once

#include <string_view>
#include <vector>

#include "engine/time/time.h"
#include "foundation/kit/view.h"

class Rig;
class TabButton;

namespace kit {

// One tab of a mini game's popup, greyed while another is chosen, with its dot for what waits to be claimed, added to
// the popup's lists in order.
View MiniGameTab(std::vector<Ref<TabButton>>& buttons, std::vector<Ref<Node>>& dots, std::string_view name,
                 std::string_view term, std::string_view text);
// A rig posed in a square of `size`, as the games show their die, piece, hammer and holes, its origin `floor` above
// the bottom edge: a rig drawn around its middle takes half the size.
View RigFigure(std::string_view name, float size, std::string_view rig, std::string_view animation, Ref<Rig>& into,
               Clock clock = Clock::Game, float floor = 0);

}  // namespace kit
