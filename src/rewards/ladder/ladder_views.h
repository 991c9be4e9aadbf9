#pragma once

#include <array>
#include <string_view>

#include "foundation/kit/view.h"

class LadderCell;
class LadderRow;
class UiScroll;

// The views of a three-track ladder, shared by the battle pass and the growth fund.
namespace LadderViews {

// A rung: the badge, then the three tracks' cells. Each cell's tap goes to `row`'s handler with the track.
kit::View Rung(LadderRow& row, std::string_view name);
// The captions over the three tracks.
kit::View Captions(const std::array<kit::View, 3>& captions);
// The rungs in a scroll, with the bar of the rungs reached running down behind their badges. The rows are made at run
// time under `holder`.
kit::View Rungs(Ref<UiScroll>& scroll, Ref<Node>& holder, Ref<Node>& bar, float height);

}  // namespace LadderViews
