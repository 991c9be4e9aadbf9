#include "engine/input/input.h"
#include "engine/ui/inspect.h"
#include "home/world_map/item_world_act.h"
#include "home/world_map/scene_world.h"

namespace {

bool PressedEither(Key key, Key other) {
    return Input::Pressed(key) || Input::Pressed(other);
}

}  // namespace

// The arrows move to the next world as a drag does, and Enter or Space goes into the one in the middle, while a tap
// could reach its card: a popup over the map takes the keys itself.
void SceneWorld::Update() {
    const int step = PressedEither(Key::Right, Key::D) - PressedEither(Key::Left, Key::A);
    const bool enter = PressedEither(Key::Enter, Key::Space);
    if ((step == 0 && !enter) || m_Scrolling || !m_StoryPanel || !m_StoryPanel->IsActive()) return;
    const int current = m_CurrentWorldSelect - 1;
    if (current < 0 || current >= static_cast<int>(m_Cells.size()) || !m_Cells[current]) return;
    ItemWorldAct& cell = *m_Cells[current];
    if (!Ui::TapPoint(cell.GetNode())) return;
    if (step != 0) return ScrollToItem(current + step);
    if (cell.m_BtnEnter && cell.m_BtnEnter->IsActive() && Ui::TapPoint(*cell.m_BtnEnter)) cell.OnClickEnter();
}
