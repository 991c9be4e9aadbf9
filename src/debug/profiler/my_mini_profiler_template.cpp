// A small dark plate in the top left corner, under the run's bars: the frame rate against its target, then the low and
// the warning frames counted, each by a dot of its colour. It lies over every screen and takes no tap.

#include "debug/profiler/my_mini_profiler.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"

using namespace kit;

namespace {

View Count(std::string_view name, Color color, std::string_view term, std::string_view text, Ref<UiLabel>& label) {
    return Row({.gap = 6}, Image().Size(14).Tint(color), Caption(text).Localized(term, LanguageCategory::Debug),
               Caption("0").Named(name).Into(label));
}

void BuildMyMiniProfiler(MyMiniProfiler& profiler) {
    Hud(profiler, {.order = static_cast<int>(PopupOrder::Loading) + 20},
        Well(Column({.gap = 2, .align = UiAlign::Start}, Text("0/60").Named("FPS").Outlined().Into(profiler.m_LbFPS),
                    Count("CountLow", profiler.colorBad, "fps_low", "Low", profiler.m_LbCountLow),
                    Count("CountWarning", profiler.colorWarning, "fps_warning", "Warn", profiler.m_LbCountWarning)))
            .Width(150)
            .Blocking(false)
            .Named("UIInfo")
            .Hidden()
            .At(Anchor::TopLeft, {12, -300})
            .Into(profiler.m_UIInfo));
}

}  // namespace

GV_TEMPLATE(MyMiniProfiler::kTemplate, BuildMyMiniProfiler);
