#include "foundation/popups/popup_tooltip.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/util/simple_log.h"

void PopupTooltip::ShowInfo(std::string_view textInfo, Node& forObject) {
    Show();
    m_ShownFrame = Time::FrameCount();
    objectCenter->SetPosition(Ui::ScreenToPosition(*objectCenter, Ui::ScreenRect(forObject).Center()));
    txtInfo->SetText(textInfo);
    UiRect::RebuildLayout();
}

void PopupTooltip::ShowInfo(std::string_view textInfo, Vec2 pos) {
    Show();
    m_ShownFrame = Time::FrameCount();
    objectCenter->SetPosition(pos);
    txtInfo->SetText(textInfo);
    UiRect::RebuildLayout();
}

// A key is the keyboard's touch: a player who lit the icon with the arrows is never left under its note. The click
// that opened it, pressed and let go within one frame as a quick mouse's is, does not take it away again.
void PopupTooltip::Update() {
    if (Time::FrameCount() == m_ShownFrame) return;
    if (Input::PointerHeld() || Input::PointerPressed() || !Input::Keystrokes().empty()) RemovePopup();
}

void PopupTooltip::LateUpdate() {
    if (m_AutoAdjustPos) AdjustPosition();
}

void KeepInsideLeftEdge(Node& box, float margin) {
    const Rect onScreen = Ui::ScreenRect(box);
    const float width = UiRect::Of(box).Width();
    if (width <= 0) return;
    const float pixelsPerUnit = onScreen.Size().x / width;
    const float left = onScreen.min.x / pixelsPerUnit;
    SimpleLog::Log("Rect width 2", left, box.Position().x);
    if (left >= margin) return;
    const Vec2 pivot = Ui::ToScreen(box).Point({0, 0});
    box.SetPosition(Ui::ScreenToPosition(box, pivot + Vec2{(margin - left) * pixelsPerUnit, 0}));
}

void PopupTooltip::AdjustPosition() {
    KeepInsideLeftEdge(*itemInfo);
}

namespace {

using namespace kit;

// The box hangs from the point: to its left, or above it.
void BuildTooltip(PopupTooltip& tooltip, bool vertical) {
    const View box = Card(Paragraph().FontSize(font::kSmall).MaxWidth(vertical ? 300 : 360).Into(tooltip.txtInfo))
                         .FitWidth()
                         .Named("Info")
                         .Into(tooltip.itemInfo);
    const View placed = vertical ? box.At(Anchor::Bottom, {0, 24}) : box.At(Anchor::Right, {-24, 0});
    Hud(tooltip, {.order = static_cast<int>(PopupOrder::Noti) + 100},
        View("Center").Size(0, 0).Over(Anchor::Center).Into(tooltip.objectCenter).Add(placed));
    tooltip.GetNode().Add<PopupOrderController>(PopupOrder::Noti, 100);
}

void BuildPopupTooltip(PopupTooltip& tooltip) {
    BuildTooltip(tooltip, false);
}

void BuildPopupTooltipVertical(PopupTooltipVertical& tooltip) {
    BuildTooltip(tooltip, true);
}

}  // namespace

GV_TEMPLATE("Prefabs/UI/Common/PopupTooltip", BuildPopupTooltip);
GV_TEMPLATE("Prefabs/UI/Common/PopupTooltipVertical", BuildPopupTooltipVertical);
