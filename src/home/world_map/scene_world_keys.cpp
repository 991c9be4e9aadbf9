#include "engine/ui/inspect.h"
#include "engine/ui/ui_keys.h"
#include "home/world_map/item_world_act.h"
#include "home/world_map/scene_world.h"
#include "home/world_map/world_act_list_adapter.h"

// The arrows move to the next world as a drag does, and Enter or Space goes into the one in the middle, while a tap
// could reach its card: a popup over the map takes the keys itself. An arrow during a slide goes on from the world
// that the slide is heading to.
void SceneWorld::Update() {
    if (!m_StoryPanel || !m_StoryPanel->IsActive() || !worldActListAdapter) return;
    WorldActListAdapter& list = *worldActListAdapter;
    const int current = list.IsSliding() ? list.SlideTarget() : list.m_CurrentWorldSelect - 1;
    if (current < 0 || current >= list.Count()) return;
    Node& worlds = list.GetNode();
    if (!Ui::TapPoint(worlds)) return;
    UiKeys::Offer(Key::Right, Key::D, worlds, Bind(&list, [&list, current] { list.SlideTo(current + 1); }));
    UiKeys::Offer(Key::Left, Key::A, worlds, Bind(&list, [&list, current] { list.SlideTo(current - 1); }));
    // The world heading for the middle may not be in view yet; only the one standing there takes Enter.
    const Ref<ItemWorldAct> cell = list.CellAt(current);
    if (!cell || list.IsSliding() || !cell->m_BtnEnter || !cell->m_BtnEnter->IsActive() ||
        !Ui::TapPoint(*cell->m_BtnEnter))
        return;
    UiKeys::Offer(Key::Enter, Key::Space, *cell->m_BtnEnter, Bind(&*cell, &ItemWorldAct::OnClickEnter));
}
