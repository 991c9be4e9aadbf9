/*
 * Builds a row of star nodes and rebuilds it from nothing at every change. The start type picks
 * which ChangeStar overload fills the row first, from a count or from flags. Both make their stars
 * in AddStar, whose buttons lead through ClickStar back to the flag overload.
 */
#include "foundation/widgets/star.h"

#include <algorithm>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/kit.h"
#include "foundation/util/simple_log.h"

namespace {

constexpr float kStarSize = 30;

}  // namespace

void Star::OnCreate() {
    // The stars stand side by side, whatever the node was laid out as.
    GetNode().GetOrAdd<UiLayout>().Set(UiLayout::Kind::Row, {.gap = 2});
}

void Star::OnStart() {
    if (type == StartType::BoolArray) {
        ChangeStar(values);
    } else {
        ChangeStar(num_star);
    }
}

void Star::ChangeStar(int count) {
    num_star = std::min(count, max_star);
    GetNode().DestroyChildren();
    for (int i = 0; i < count; ++i) AddStar(i, true);
    if (!HIDE_INACTIVE_STAR) {
        for (int i = count; i < max_star; ++i) AddStar(i, false);
    }
}

void Star::ChangeStar(const std::vector<bool>& flags) {
    // This is what lets ClickStar accept taps from now on; the count overload leaves the type as
    // it is.
    type = StartType::BoolArray;
    // ClickStar passes `values` itself, a self-assignment that std::vector allows.
    values = flags;
    GetNode().DestroyChildren();
    for (int i = 0; i < static_cast<int>(flags.size()); ++i) AddStar(i, flags[i]);
}

Sprite Star::LoadStarSprite(bool isActive) const {
    const Sprite& chosen = isActive ? star_active : star_inactive;
    return chosen ? chosen : Sprite::Load(isActive ? kit::icons::kStar : kit::icons::kStarEmpty);
}

void Star::AddStar(int index, bool active) {
    Node& star = GetNode().AddChild(fmt::format("Star_{}", index + 1));
    UiImage& image = star.Add<UiImage>();
    image.SetSprite(LoadStarSprite(active));
    image.SetKeepsAspect(true);
    star.Add<UiButton>().m_OnClick.Add(this, [this, index] { ClickStar(index); });
    UiRect::Of(star).SetSize({kStarSize, kStarSize});
    star.SetLocalScale(1);
}

void Star::ClickStar(int index) {
    SimpleLog::Log("Click star");
    if (!userCanChange || type != StartType::BoolArray) return;
    // With five flags, a tap on index 2 gives three lit and two unlit. The tapped star is lit too,
    // so a tap cannot empty the row.
    for (int i = 0; i < static_cast<int>(values.size()); ++i) values[i] = i <= index;
    ChangeStar(values);
}

int Star::GetNumActive() const {
    return static_cast<int>(std::ranges::count(values, true));
}
