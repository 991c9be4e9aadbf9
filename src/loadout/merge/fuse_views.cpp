/*
 * Builds the views of a merge grid and of its single pictures for gear and stones alike, with
 * ItemKind<Item> naming the picture's template. Grid makes the adapter, hands it out through
 * `into` and connects the list's fill event to the adapter's Fill. Cell lays out one FuseWrapper
 * and stores its parts in the wrapper's fields, which SetItem and SetStatus then drive.
 */
#include "loadout/merge/fuse_views.h"

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "data/catalogue/equipment/equipment_model.h"
#include "foundation/kit/kit.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"

using namespace kit;

namespace FuseViews {

namespace {

// Far enough apart, and from the list's edges, that the badges standing out of a picture's corners meet neither a
// neighbour's nor an edge.
constexpr float kGap = 20, kPadding = 16;

// The filter and the check mark start hidden and wait for SetStatus to show them. One node is
// stored as both statusFilter and img_filter, so hiding it through either field hides it for both.
template <class Item>
View Cell() {
    return Make<FuseWrapper<Item>>([](FuseWrapper<Item>& cell) {
        return View("FuseCell")
            .Add(Instance(ItemKind<Item>::kRow.slotTemplate).Named("Slot").Cover().Into(cell.slotItem),
                 Tinted(shapes::kRounded, palette::kDim)
                     .Named("Filter")
                     .Cover()
                     .Hidden()
                     .Into(cell.statusFilter)
                     .Into(cell.img_filter),
                 Icon(icons::kCheck, 48).Named("Check").Over(Anchor::Center, {0, 0}).Hidden().Into(cell.img_check),
                 Icon(icons::kLock, 40).Named("Lock").Over(Anchor::Center, {0, 0}).Hidden().Into(cell.img_lock),
                 View("Dot").Cover().Add(Badge().Named("icon_notice").Hidden()).Into(cell.m_Dot));
    });
}

}  // namespace

template <class Item>
View Grid(Ref<FuseGridAdapter<Item>>& into, int columns, float cell) {
    // `into` is captured by reference and filled when the builder runs, so the caller's Ref must
    // still exist then.
    return Make<FuseGridAdapter<Item>>([&into, columns, cell](FuseGridAdapter<Item>& grid) {
               into = grid;
               return List({.size = {cell, cell}, .lanes = columns, .gap = kGap, .padding = kPadding}, Cell<Item>())
                   .Into(grid.m_List)
                   .On(&UiList::m_OnFill, grid, &FuseGridAdapter<Item>::Fill);
           })
        .Named("FuseGrid")
        .FillWidth()
        .Grow();
}

template <class Item>
View Pick(std::string_view name, float size) {
    return Instance(ItemKind<Item>::kRow.slotTemplate).Named(name).Size(size);
}

// The templates are defined in this source, so a further item kind needs its own pair of lines
// here or its users fail to link.
template View Grid<EquipmentModel>(Ref<FuseGridAdapter<EquipmentModel>>&, int, float);
template View Grid<AlchemyStoneModel>(Ref<FuseGridAdapter<AlchemyStoneModel>>&, int, float);
template View Pick<EquipmentModel>(std::string_view, float);
template View Pick<AlchemyStoneModel>(std::string_view, float);

}  // namespace FuseViews
