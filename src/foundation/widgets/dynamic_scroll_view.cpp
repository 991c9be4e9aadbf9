/*
 * Brings a scroll view to rest on one of its items. Update watches the speed of a fling and, once
 * it is low enough, hands NearestItem to ScrollToItem, which tweens the horizontal position;
 * OnEndDrag does the same for a view let go at rest. dynamicMode is the switch between them: it is
 * off while a finger or a glide holds the view, so that Update does not step in, and the end of
 * the glide turns it on again.
 */
#include "foundation/widgets/dynamic_scroll_view.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_scroll.h"

namespace {

constexpr float kSnapSeconds = 0.5f;
// Slower than this the view counts as standing still.
constexpr float kStill = 1;

}  // namespace

void DynamicScrollView::OnCreate() {
    UiControl::OnCreate();
    if (!scrollRect) scrollRect = GetNode().Get<UiScroll>();
    if (!content && scrollRect) content = scrollRect->Content();
    // The children are gathered once, here; an item added to the content later does not join
    // listItem by itself.
    if (listItem.empty() && content) {
        for (Node* item : content->GetNode().Children()) listItem.emplace_back(*item);
    }
}

void DynamicScrollView::Update() {
    if (!scrollRect) return;
    scrollSpeed = Length(scrollRect->Velocity());
    // The lower bound keeps a view at rest from settling anew each frame; with the defaults,
    // speeds from 1 up to but not including 150 trigger it.
    if (scrollSpeed >= kStill && dynamicMode && scrollSpeed < minScrollSpeed) {
        scrollRect->StopMovement();
        ScrollToItem(NearestItem());
    }
}

int DynamicScrollView::NearestItem() const {
    Node& view = GetNode();
    const float middle = GetRect().LocalRect().Center().x;
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(listItem.size()); ++i) {
        // An empty entry is passed over but still counts in the numbering, so the index returned
        // fits listItem.
        if (!listItem[i]) continue;
        Node& item = *listItem[i];
        const Vec2 centre = view.ToLocal(item.ToWorld(UiRect::Of(item).LocalRect().Center()));
        // Both points are in the view's own space. The comparison is strict, so of two items
        // equally far away the earlier one wins.
        if (const float distance = std::fabs(centre.x - middle); distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void DynamicScrollView::ScrollToItem(int item_id) {
    dynamicMode = false;
    if (m_OnStartScroll) m_OnStartScroll();
    StopTweens();
    if (!scrollRect) return;
    const int count = static_cast<int>(listItem.size());
    // With five items, item 2 goes to 2 / 4 = 0.5. A single item goes to 0, which avoids dividing
    // by zero.
    const float to = count > 1 ? static_cast<float>(item_id) / static_cast<float>(count - 1) : 0;
    UiScroll& scroll = *scrollRect;
    // The tween is started on the UiScroll itself, the same object that StopTweens names to
    // Tweens::Kill, so a touch can end the glide.
    Tweens::To(
        scroll, [&scroll] { return scroll.HorizontalPosition(); },
        [&scroll](float position) { scroll.SetHorizontalPosition(position); }, to, kSnapSeconds)
        .InRealTime()
        .OnComplete(Bind(this, [this, item_id] {
            dynamicMode = true;
            // Any speed left over is cleared, as Update is allowed to act again and could take it
            // for a fling that needs settling.
            scrollRect->StopMovement();
            if (m_OnEndScroll) m_OnEndScroll(item_id + 1);
        }));
}

void DynamicScrollView::StopTweens() {
    if (scrollRect) Tweens::Kill(*scrollRect);
}

void DynamicScrollView::OnPointerDown(const UiPointer&) {
    dynamicMode = false;
    StopTweens();
}

void DynamicScrollView::OnBeginDrag(const UiPointer&) {
    dynamicMode = false;
    StopTweens();
    if (m_OnStartScroll) m_OnStartScroll();
}

// A finger that stops before it lets go leaves no speed to slow down from, so the view settles at once.
void DynamicScrollView::OnEndDrag(const UiPointer&) {
    dynamicMode = true;
    if (scrollRect && Length(scrollRect->Velocity()) < kStill) ScrollToItem(NearestItem());
}
