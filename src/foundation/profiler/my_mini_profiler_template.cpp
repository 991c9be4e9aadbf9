// A small dark plate in the top left corner, under the run's bars: the frame rate against its target, then the low and
// the warning frames counted. It lies over the run, under its popups, and takes no tap.

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/profiler/my_mini_profiler.h"

using namespace kit;

namespace {

View Count(std::string_view name, std::string_view term, std::string_view text, Ref<UiLabel>& label) {
    return Row({.gap = 6}, Caption(text).Localized(term, LanguageCategory::Debug),
               Caption("0").Named(name).Into(label));
}

void BuildMyMiniProfiler(MyMiniProfiler& profiler) {
    Hud(profiler, {.order = static_cast<int>(PopupOrder::UIHeader) + 40},
        Well(Column({.gap = 2, .align = UiAlign::Start}, Text("0/60").Named("FPS").Outlined().Into(profiler.m_LbFPS),
                    Count("CountLow", "fps_low", "Low", profiler.m_LbCountLow),
                    Count("CountWarning", "fps_warning", "Warn", profiler.m_LbCountWarning)))
            .Width(150)
            .Blocking(false)
            .Named("UIInfo")
            .Hidden()
            .At(Anchor::TopLeft, {12, -300})
            .Into(profiler.m_UIInfo));
}

}  // namespace

GV_TEMPLATE(MyMiniProfiler::kTemplate, BuildMyMiniProfiler);
