/*
 * Keeps one model per story world and lets a recycling list bind its cells to them through Fill.
 * After a short delay the models are loaded and the list slides to the current world. From then on
 * LateUpdate watches the strip and, when a drag or a throw dies down, picks the nearest cell and
 * slides it to the middle. Positions count from 0 and worlds from 1, so the code converts by one
 * at each crossing; m_CurrentWorldSelect holds a world, m_SlideTarget a position.
 */
#include "home/world_map/world_act_list_adapter.h"

#include <algorithm>

#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/save/user_data.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_list.h"
#include "engine/ui/ui_space.h"
#include "foundation/kit/kit.h"
#include "home/world_map/item_world_act.h"

using namespace kit;

namespace {

constexpr float kListLoadSeconds = 0.5f;
constexpr float kScrollSeconds = 0.5f;
// Speeds between these two bounds let the strip snap: above the upper one it is still flying, at
// or below the lower one it counts as standing.
constexpr float kSnapSlowest = 0.1f;
constexpr float kSnapFastest = 200;
constexpr float kGap = 24;

}  // namespace

// The name must be the one that Describe gives the world's cell. If it isn't found, itemWorldAct
// stays empty and Fill leaves the cell alone.
void WorldActListItemViewsHolder::CollectViews() {
    if (const Ref<Node> found = GetNode().FindChild("ItemWorldAct")) itemWorldAct = found->Get<ItemWorldAct>();
}

View WorldActListAdapter::Describe(WorldActListAdapter& adapter, const View& cell) {
    // The cells are as tall as the strip, and each world stands in the middle of its own.
    return List({.size = {ItemWorldAct::kWidth, 0}, .gap = kGap, .padding = 0},
                View("Cell").Add(cell.Named("ItemWorldAct").Over(Anchor::Center)).With<WorldActListItemViewsHolder>(),
                UiScroll::Direction::Horizontal)
        .Into(adapter.m_List)
        .On(&UiList::m_OnFill, adapter, &WorldActListAdapter::Fill);
}

// The list first gets the count of whatever Data holds now, and the worlds follow after the delay.
void WorldActListAdapter::OnStart() {
    Refresh();
    Invoke("RetrieveDataAndUpdate", kListLoadSeconds, [this] { RetrieveDataAndUpdate(); });
}

void WorldActListAdapter::RetrieveDataAndUpdate() {
    const int current = UserData::GetCurWorldID();
    std::vector<WorldActListItemModel> items;
    for (const Shared<DBWorldConfig>& world : DBHelper::GetListWorldStorys()) {
        // World 1 has to land at position 0, since a position is turned into a world by adding
        // one. Rows numbered below 1 would shift all that follow.
        if (world->index < 1) continue;
        items.push_back({world, !DBHelper::CanPlayWorld(world->index) && !TEST_WORLD, world->index == current});
    }
    SetItems(std::move(items));
    // The padding goes in before the slide, because without it the first and last worlds have no
    // room to reach the middle. With world 3 current, the slide goes to position 2.
    KeepEndsCentred();
    ScrollToItem(current - 1);
}

void WorldActListAdapter::SetItems(std::vector<WorldActListItemModel> items) {
    Data = std::move(items);
    Refresh();
}

void WorldActListAdapter::AddItemsAt(int index, std::vector<WorldActListItemModel> items) {
    // An index past the end appends: 9 in a list of 5 becomes 5.
    index = std::clamp(index, 0, Count());
    Data.insert(Data.begin() + index, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    Refresh();
}

void WorldActListAdapter::RemoveItemsFrom(int index, int count) {
    index = std::clamp(index, 0, Count());
    // The count is cut to what follows the index: with 5 models, index 3 and count 10, only the
    // last 2 go.
    count = std::clamp(count, 0, Count() - index);
    Data.erase(Data.begin() + index, Data.begin() + index + count);
    Refresh();
}

void WorldActListAdapter::Refresh() {
    if (m_List) m_List->SetCount(Count());
}

// Cells are reused, so everything that depends on the world is set anew on each bind. Only the
// outer cell is renamed; the inner "ItemWorldAct", which CollectViews looks up, keeps its name.
void WorldActListAdapter::Fill(Node& cell, int index) {
    const Ref<WorldActListItemViewsHolder> holder = cell.Get<WorldActListItemViewsHolder>();
    if (!holder || !holder->itemWorldAct || index < 0 || index >= Count() || !Data[index].world) return;
    const WorldActListItemModel& model = Data[index];
    cell.SetName(fmt::format("ItemWorldAct_{}", model.world->index));
    ItemWorldAct& item = *holder->itemWorldAct;
    item.SetWorld(model.world, model.isLocked, model.isShowInfo);
    item.enterWorldAction = m_OnStartWorld;
    item.scrollToWorldAction = Bind(this, &WorldActListAdapter::ScrollToItem);
}

UiScroll& WorldActListAdapter::Scroll() const {
    return GetNode().Require<UiScroll>();
}

void WorldActListAdapter::KeepEndsCentred() {
    if (!m_List) return;
    // A strip 400 wider than a card gets 200 at each end, and one narrower than a card gets 0.
    // This runs every frame, so an unchanged value returns early.
    const float side = std::max(0.0f, (UiRect::Of(GetNode()).Size().x - ItemWorldAct::kWidth) / 2);
    if (side == m_List->Padding()) return;
    m_List->SetPadding(side);
    // A strip that has grown or shrunk keeps the chosen world in its middle.
    if (!m_Scrolling && m_CurrentWorldSelect >= 1)
        Scroll().SetHorizontalPosition(m_List->PositionOf(m_CurrentWorldSelect - 1));
}

// For snaps and taps, which must not disturb a slide under way. A negative position, as from a
// current world of 0, is ignored.
void WorldActListAdapter::ScrollToItem(int position) {
    if (position < 0 || m_Scrolling) return;
    SlideTo(position);
}

void WorldActListAdapter::SlideTo(int position) {
    if (position < 0 || position >= Count() || !m_List) return;
    // A slide under way turns to the new cell from where it has got to.
    m_Slide.Kill();
    // Hides the old world's info but leaves m_CurrentWorldSelect on it until the slide ends;
    // meanwhile m_SlideTarget tells where the list is going.
    OnStartScrollWorld();
    UiScroll& scroll = Scroll();
    m_Scrolling = true;
    m_SlideTarget = position;
    m_Slide = Tweens::Value(scroll, scroll.HorizontalPosition(), m_List->PositionOf(position), kScrollSeconds,
                            [&scroll](float at) { scroll.SetHorizontalPosition(at); })
                  .SetEase(Ease::OutQuad)
                  .OnComplete(Bind(this, [this, position] {
                      // Leftover speed is stopped first, or it would carry the strip off the
                      // centre. The position is asked for again, since the padding may have
                      // changed during the slide. Position 2 then shows world 3.
                      m_Scrolling = false;
                      Scroll().StopMovement();
                      Scroll().SetHorizontalPosition(m_List->PositionOf(position));
                      OnEndScrollWorld(position + 1);
                      isSnapped = false;
                  }));
}

void WorldActListAdapter::ShowWorldInfo(int world, bool show) {
    m_CurrentWorldSelect = world;
    // The models too, so that a cell bound later shows what the cells in view show.
    for (WorldActListItemModel& model : Data) model.isShowInfo = show && model.world && model.world->index == world;
    for (const Ref<ItemWorldAct>& cell : VisibleCells()) cell->ShowInfo(show && cell->Index() == world);
}

void WorldActListAdapter::LateUpdate() {
    KeepEndsCentred();
    // Also during a slide: the slide's own snap keeps a second from starting, and a drag is followed throughout.
    UiScroll& scroll = Scroll();
    const float speed = Length(scroll.Velocity());
    const bool dragging = scroll.IsDragging();
    const bool released = m_WasDragging && !dragging;
    m_WasDragging = dragging;
    // At speed 50 with no finger down the strip snaps; at 500 it runs on until it slows to 200. A
    // strip let go at a standstill never enters that range, so the frame of release snaps it as
    // well.
    if (!dragging && ((speed > kSnapSlowest && speed <= kSnapFastest) || (released && speed <= kSnapSlowest)))
        return SnapToNearestWorldAct();
    isSnapped = false;
}

// The cell whose middle is nearest the list's; of two as near, the first. Measured on the screen, where a slide puts
// the cell it centres: the content's offset runs against the cells' places, so comparing the two would favour the
// first cell in view.
void WorldActListAdapter::SnapToNearestWorldAct() {
    if (!m_List) return;
    const float middle = Ui::ScreenRect(GetNode()).Center().x;
    int nearest = -1;
    float best = 0;
    for (int position = 0; position < Count(); ++position) {
        const Ref<Node> cell = m_List->CellOf(position);
        // Positions out of view have no cell and can't be nearest. With the middle at 500 and
        // cells centred at 300 and 650, the distances are 200 and 150, and the second wins.
        if (!cell) continue;
        const float distance = std::abs(Ui::ScreenRect(*cell).Center().x - middle);
        if (nearest < 0 || distance < best) {
            nearest = position;
            best = distance;
        }
    }
    // LateUpdate may ask on many frames in a row; the flag lets only the first start a slide.
    if (nearest < 0 || isSnapped) return;
    isSnapped = true;
    ScrollToItem(nearest);
}

std::vector<Ref<ItemWorldAct>> WorldActListAdapter::VisibleCells() const {
    std::vector<Ref<ItemWorldAct>> cells;
    for (int position = 0; position < Count(); ++position)
        if (const Ref<ItemWorldAct> cell = CellAt(position)) cells.push_back(cell);
    return cells;
}

Ref<ItemWorldAct> WorldActListAdapter::CellAt(int position) const {
    const Ref<Node> cell = m_List ? m_List->CellOf(position) : nullptr;
    const Ref<WorldActListItemViewsHolder> holder = cell ? cell->Get<WorldActListItemViewsHolder>() : nullptr;
    return holder ? holder->itemWorldAct : nullptr;
}
