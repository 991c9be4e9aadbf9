#pragma once

#include "foundation/kit/view.h"
#include "loadout/merge/fuse_grid.h"

// The views of the merge screens that gear and stones share.
namespace FuseViews {

// The grid of candidates, `columns` square cells `cell` across in centred lanes; its cells are FuseWrapper<Item>.
template <class Item>
kit::View Grid(Ref<FuseGridAdapter<Item>>& into, int columns, float cell);
// A pick or a result: the kind's picture, `size` across, with nothing over it.
template <class Item>
kit::View Pick(std::string_view name, float size = 112);

}  // namespace FuseViews
