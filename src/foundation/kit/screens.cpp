/*
 * Builds whole screens by composing views: a backdrop, then content inside a safe area, all
 * applied to an existing node. The screen kind picks the sorting order, the backdrop and the shape
 * of the content. The node stays untouched until ApplyTo runs the collected steps; after that,
 * dialogs, popups and reveals also get their opening guard and key handling.
 */
#include "foundation/kit/screens.h"

#include "foundation/popups/button_keys.h"
#include "foundation/popups/opening_guard.h"

#include "foundation/kit/containers.h"
#include "foundation/kit/displays.h"
#include "foundation/kit/surface.h"

namespace kit {
namespace {

// On a tablet a column stops growing here, so that it keeps the proportions it was drawn for.
constexpr float kWidestColumn = 720;

int DefaultOrder(ScreenKind kind) {
    return kind == ScreenKind::Hud ? 0 : kind == ScreenKind::Page ? 100 : 500;
}

View Backdrop(ScreenKind kind, const ScreenStyle& style) {
    View backdrop = View("Backdrop").Cover().Blocking(kind != ScreenKind::Hud);
    // A HUD gets a picture only when the style names one, and that picture does not block the
    // pointer; a page falls back to the shared pattern.
    if (!style.backdrop.empty() || kind == ScreenKind::Page) {
        backdrop = backdrop.Background(style.backdrop.empty() ? "kit/backdrop" : style.backdrop)
                       .With<UiImage>([](UiImage& image) { image.SetCrops(true); });
    } else if (kind != ScreenKind::Hud) {
        backdrop =
            backdrop.Background(Sprite::White(), kind == ScreenKind::Reveal ? palette::kRevealDim : palette::kDim);
    }
    if (!style.onTapOutside) return backdrop;
    return backdrop.With<UiButton>([onTap = style.onTapOutside](UiButton& button) {
        button.SetDips(false);
        button.m_OnClick.Add(&button, onTap);
    });
}

View Content(ScreenKind kind, const ScreenStyle& style, const Views& children) {
    // Boxed already pops in and sets the default width, so the later steps only override the gap
    // and the width.
    if (kind == ScreenKind::Dialog)
        return Boxed(children).Gap(style.gap).Width(style.width).At(Anchor::Center, {0, -10});
    if (kind == ScreenKind::Hud) return View().Add(children).Cover();
    const UiAlign justify = kind == ScreenKind::Page ? UiAlign::Start : UiAlign::Center;
    const View column =
        Column({.gap = style.gap, .padding = 16, .justify = justify}, children).Cover().MaxWidth(kWidestColumn);
    return kind == ScreenKind::Popup || kind == ScreenKind::Reveal ? column.PopIn() : column;
}

}  // namespace

void BuildScreen(ScreenKind kind, Node& root, const ScreenStyle& style, const Views& children) {
    View content = Content(kind, style, children).Named("Content");
    if (style.content) content = content.Into(*style.content);
    // The backdrop is a sibling of the safe area, so it covers the whole root while the content
    // stays inside. An order of 0 in the style is kept, as only an unset one falls back to the
    // default.
    WithSurface(View(), false)
        .Cover()
        .Order(style.order.value_or(DefaultOrder(kind)))
        .Add(Backdrop(kind, style), View("SafeArea").Cover().With<UiSafeArea>().Add(content))
        .ApplyTo(root);
    // A popup's buttons answer the keyboard as well as taps, once it has popped in.
    if (kind == ScreenKind::Dialog || kind == ScreenKind::Popup || kind == ScreenKind::Reveal) {
        root.GetOrAdd<OpeningGuard>();
        root.GetOrAdd<ButtonKeys>();
    }
}

View Boxed(const Views& children) {
    return WithSurface(View("Box"), false)
        .Background("kit/panel")
        .Blocking()
        .With<UiLayout>(
            [](UiLayout& layout) { layout.Set(UiLayout::Kind::Column, {.gap = 20, .padding = {26, 32, 26, 38}}); })
        .Width(ScreenStyle().width)
        .Add(children)
        .PopIn();
}

// Over takes the ribbon out of the box's layout, so ReservingTop raises the box's top padding to
// at least 66. It finds that layout on the parent, so Boxed has to add the layout before the
// children.
View Heading(std::string_view text, Tone tone) {
    return ReservingTop(Ribbon(text, tone), 66).MaxWidth(460).Over(Anchor::Top, {0, -2});
}

}  // namespace kit
