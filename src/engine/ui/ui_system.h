#pragma once

#include <vector>

#include "engine/render/overlay.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_pointer_router.h"

// Ties the UI into the frame: it routes the pointer, lays out what changed and draws the canvases.
class UiSystem final : public Overlay {
public:
    static UiSystem& Get();
    UiSystem();

    void Add(UiCanvas& canvas) { m_Canvases.push_back(&canvas); }
    void Remove(UiCanvas& canvas) { std::erase(m_Canvases, &canvas); }
    // The canvases that sort on their own, back to front.
    std::vector<UiCanvas*> Layers() const;

    void DrawOverlay(DrawList& list) override;

private:
    friend class UiRect;

    // Marks the canvases for layout when the screen has another size.
    void WatchScreen();

    std::vector<UiCanvas*> m_Canvases;
    std::vector<Ref<UiRect>> m_Dirty;
    bool m_LayingOut = false;
    Vec2 m_ScreenSize{0, 0};
    UiPointerRouter m_Router;
};
