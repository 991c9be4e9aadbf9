#pragma once

#include "foundation/kit/view.h"

class EndlessRankNumItem;

// Pieces of the league that other screens show too.
namespace LeagueViews {

// The rank's badge, bound to `into`.
kit::View RankBadge(Ref<EndlessRankNumItem>& into);

}  // namespace LeagueViews
