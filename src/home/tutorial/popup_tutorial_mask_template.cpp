#include "engine/ui/ui_cutout.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "home/tutorial/popup_tutorial_mask.h"

using namespace kit;

namespace {

constexpr char kArrow[] = "Images/Tutorial/arrow";
constexpr float kArrowSize = 104;
// How far the arrow's middle stands off the edge of the hole.
constexpr float kArrowGap = 76;
constexpr int kOrder = 1100;
// The header's mail and settings buttons take this much of its right end, and its middle lies this far down.
constexpr float kSkipFromRight = 172;
constexpr float kSkipFromTop = 38;

// The arrow points at the step's target from the side that its name gives.
View Arrow(PopupTutorialMask& popup, std::string_view position, Anchor side, Vec2 offset, float degrees) {
    return Icon(kArrow, kArrowSize)
        .Rotate(degrees)
        .Bob()
        .Named("anim_" + std::string(position))
        .Over(side, offset)
        .Hidden()
        .Into(popup.arrowList);
}

View TextBox(PopupTutorialMask& popup) {
    return DialogBox(Row({.gap = 14}, Icon("Images/Character/Heroes/Icon/Knight", 112).Bob(),
                         Column({.gap = 12}, Paragraph().Named("TxtTutorial").Into(popup.txtTutorialText),
                                Button("BtnContinue", "Continue", Tone::Confirm)
                                    .Localized("tut_continue", LanguageCategory::Tutorial)
                                    .OnTap(popup, &PopupTutorialMask::ClickContinue)
                                    .With<Utils::EnterButton>()
                                    .Hidden()
                                    .Into(popup.btnContinue))
                             .Grow()))
        .Width(560)
        .Named("TextHolder")
        .At(Anchor::Center)
        .Hidden()
        .Into(popup.textHolder);
}

// Drawn above every popup, below the toasts and the loading overlay, so that the step's target may sit on any popup.
void BuildPopupTutorialMask(PopupTutorialMask& popup) {
    Hud(popup, {.order = kOrder},
        View("Mask")
            .Cover()
            .Add(View("Dim")
                     .Cover()
                     .With<UiCutout>([](UiCutout& cutout) { cutout.SetColor(palette::kDim); })
                     .OnTap(popup, &PopupTutorialMask::ClickNextSpeak)
                     .Into(popup.unmask),
                 View("BtnMask")
                     .At(Anchor::BottomLeft)
                     .OnTap(popup, &PopupTutorialMask::ClickButtonAction)
                     // The lit button is the screen's one way on, so the keyboard presses it as a tap would.
                     .With<Utils::EnterButton>()
                     .Into(popup.btnMask),
                 TextBox(popup),
                 View("Arrows")
                     .At(Anchor::BottomLeft)
                     .Add(Arrow(popup, "top", Anchor::Top, {0, kArrowGap}, 0),
                          Arrow(popup, "bottom", Anchor::Bottom, {0, -kArrowGap}, 180),
                          Arrow(popup, "left", Anchor::Left, {-kArrowGap, 0}, 90),
                          Arrow(popup, "right", Anchor::Right, {kArrowGap, 0}, -90))
                     .Into(popup.arrowFrame),
                 // In the header's band, between the player's name and the mail: no lesson's hole or arrow lies
                 // there, and no screen's tabs or lists, whatever the screen's shape.
                 SmallButton("BtnSkip", "Skip", Tone::Neutral)
                     .Localized("skip", LanguageCategory::Tutorial)
                     .OnTap(popup, &PopupTutorialMask::Skip)
                     .At(Anchor::TopRight, {-kSkipFromRight, -kSkipFromTop})
                     .Hidden()
                     .Into(popup.btnSkip))
            .Hidden()
            .Into(popup.mask));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo4, kOrder - 1000);
}
GV_TEMPLATE(PopupTutorialMask::kTemplate, BuildPopupTutorialMask);

}  // namespace
