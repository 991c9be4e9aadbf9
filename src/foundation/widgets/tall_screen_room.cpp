/*
 * Raises a view's height cap by the screen's extra height, and touches the rect only when the
 * result differs.
 */
#include "foundation/widgets/tall_screen_room.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"

void TallScreenRoom::Apply() {
    const UiCanvas* canvas = UiCanvas::Of(GetNode());
    if (!canvas || m_Height <= 0) return;
    // Pixels over canvas scale give canvas units: 2400 pixels at scale 1.5 are 1600. A shorter
    // screen adds 0.
    const float tallerBy = std::max(0.0f, Screen::Height() / canvas->ScaleFactor() - Screen::kDesignHeight);
    UiRect& rect = UiRect::Of(GetNode());
    const float height = m_Height + tallerBy;
    if (rect.MaxSize().y != height) rect.SetMaxSize({rect.MaxSize().x, height});
    if (m_Fixed && rect.MinSize().y != height) rect.SetMinSize({rect.MinSize().x, height});
}
