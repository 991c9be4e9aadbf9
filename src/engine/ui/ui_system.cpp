/*
 * Hooks pointer routing and layout into the world's frame phases and draws the canvases in sorting
 * order. It also owns the dirty list that UiRect fills and empties.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/services.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_tree.h"

UiSystem& UiSystem::Get() {
    return Services::Get<UiSystem>();
}

UiSystem::UiSystem() {
    World::AddSystem(Phase::Input, [this] { m_Router.RouteFrame(); });
    World::AddSystem(Phase::Layout, &UiRect::RebuildLayout);
}

std::vector<UiCanvas*> UiSystem::Layers() const {
    std::vector<UiCanvas*> layers;
    for (UiCanvas* canvas : m_Canvases) {
        // Inserting after equals keeps canvases of the same order as they were added, the later
        // one in front.
        layers.insert(std::ranges::upper_bound(layers, canvas->SortingOrder(), {}, &UiCanvas::SortingOrder), canvas);
    }
    return layers;
}

void UiSystem::DrawOverlay(DrawList& list) {
    UiRect::RebuildLayout();
    for (UiCanvas* canvas : Layers()) UiTree::DrawLayer(list, *canvas);
}

void UiSystem::WatchScreen() {
    if (std::exchange(m_ScreenSize, Screen::Size()) == Screen::Size()) return;
    for (UiCanvas* canvas : m_Canvases) canvas->GetRect().MarkDirty();
}
