#include "engine/ui/inspect.h"
#include "engine/ui/ui_keys.h"
#include "engine/ui/ui_scroll.h"
#include "home/world_map/item_world_act.h"
#include "home/world_map/scene_world.h"

// The arrows move to the next world as a drag does, and Enter or Space goes into the one in the middle, while a tap
// could reach its card: a popup over the map takes the keys itself. An arrow during a slide goes on from the world
// that the slide is heading to.
void SceneWorld::Update() {
    if (!m_StoryPanel || !m_StoryPanel->IsActive() || !m_WorldScroll) return;
    const int current = m_Scrolling ? m_SlideTarget : m_CurrentWorldSelect - 1;
    if (current < 0 || current >= static_cast<int>(m_Cells.size()) || !m_Cells[current]) return;
    ItemWorldAct& cell = *m_Cells[current];
    Node& worlds = m_WorldScroll->GetNode();
    if (!Ui::TapPoint(worlds)) return;
    UiKeys::Offer(Key::Right, Key::D, worlds, Bind(this, [this, current] { SlideTo(current + 1); }));
    UiKeys::Offer(Key::Left, Key::A, worlds, Bind(this, [this, current] { SlideTo(current - 1); }));
    if (m_Scrolling || !cell.m_BtnEnter || !cell.m_BtnEnter->IsActive() || !Ui::TapPoint(*cell.m_BtnEnter)) return;
    UiKeys::Offer(Key::Enter, Key::Space, *cell.m_BtnEnter, Bind(&cell, &ItemWorldAct::OnClickEnter));
}
