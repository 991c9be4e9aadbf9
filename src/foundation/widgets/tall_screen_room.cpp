#include "foundation/widgets/tall_screen_room.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"

void TallScreenRoom::Apply() {
    const UiCanvas* canvas = UiCanvas::Of(GetNode());
    if (!canvas || m_Height <= 0) return;
    const float tallerBy = std::max(0.0f, Screen::Height() / canvas->ScaleFactor() - Screen::kDesignHeight);
    UiRect& rect = UiRect::Of(GetNode());
    if (rect.MaxSize().y != m_Height + tallerBy) rect.SetMaxSize({rect.MaxSize().x, m_Height + tallerBy});
}
