/*
 * Builds the views that show text, pictures, slots, bars and small markers. All text passes
 * through Lettering, which chooses its colours when the view is applied to a node, from the
 * surface that the node lies on. Pictures mostly go through Image, which keeps proportions, or
 * Tinted, which does not. The composite views are put together from these, and their named parts
 * are how later code finds what to update.
 */
#include "foundation/kit/displays.h"

#include "foundation/kit/containers.h"
#include "foundation/kit/surface.h"

namespace kit {
namespace {

constexpr float kSlotSize = 104;

View Lettering(std::string_view text, float size, Color onDark = Color::White()) {
    // The text is copied into a string because this function runs when the view is applied, by
    // which time the caller's characters may be gone.
    return View("Label").With<UiLabel>([=, text = std::string(text)](UiLabel& label) {
        TextStyle style{.size = size, .color = onDark, .minSize = font::kLeast};
        // On paper the dark colour replaces whatever was asked for, so a Caption loses its muted
        // colour there too, and the outline goes.
        if (const Ref<Surface> surface = label.GetNode().GetInParents<Surface>(); surface && surface->m_IsPaper) {
            style.color = palette::kOnPaper;
            style.outline = 0;
        }
        label.SetStyle(style);
        label.SetText(text);
    });
}

// Shared by Slot and Socket. The icon spans 0.13 to 0.87 of the slot, which is 0.74 of its side,
// or about 77 units at the usual 104.
View Framed(Sprite frame, std::string_view icon, std::string_view count) {
    // By anchors, so that the icon keeps its share of a slot of any size.
    const View picture =
        Image(icon).Named("Icon").Cover().With<UiRect>([](UiRect& rect) { rect.SetAnchors(Vec2{0.13f}, Vec2{0.87f}); });
    const View label =
        Text(count).FontSize(font::kSmall).AlignRight().Height(28).FillWidth(9).At(Anchor::Bottom, {0, 5});
    // Marked as not being paper, so that the count stays light on its dark frame when the slot
    // lies in a Card.
    return WithSurface(View("Slot"), false).Background(frame).Size(kSlotSize).Add(picture, label).PictureIn("Icon");
}

Sprite StarSprite(bool lit) {
    return Sprite::Load(lit ? icons::kStar : icons::kStarEmpty);
}

}  // namespace

View Text(std::string_view text) {
    return Lettering(text, font::kBody);
}

View Title(std::string_view text) {
    // The new name replaces "Label", so a lookup for the part "Label" does not find a title, nor
    // the text of a Ribbon.
    return Lettering(text, font::kTitle).Named("Title");
}

View Caption(std::string_view text) {
    return Lettering(text, font::kSmall, palette::kMuted);
}

View Paragraph(std::string_view text) {
    // Wrapping needs a width to wrap to, hence the filling; the height is left to the lines.
    return FillingByDefault(Text(text).Named("Paragraph").Wrapped(), true, false);
}

View Ribbon(std::string_view text, Tone tone) {
    // The side padding takes 112 units, so the title has 288 at the least width of 400 and 488 at
    // the greatest of 600.
    return Plate("Ribbon", RibbonSprite(tone), {56, 4, 56, 18})
        .Height(88)
        .MinSize(400, 0)
        .MaxWidth(600)
        .Add(Title(text).FontSize(42));
}

View Icon(std::string_view path, float size) {
    return Image(path).Named("Icon").Size(size);
}

View Image(std::string_view path) {
    return View("Image").Background(path).With<UiImage>([](UiImage& image) { image.SetKeepsAspect(true); });
}

View Tinted(std::string_view path, Color color) {
    // An empty path becomes the white sprite, so that the colour still has something to show on.
    return View("Shape").Background(path.empty() ? Sprite::White() : Sprite::Load(path), color);
}

View Rays(float size, Color color) {
    return Tinted(shapes::kRays, color).Named("Rays").Size(size).Over(Anchor::Center).Spin();
}

View Slot(Tone tone, std::string_view icon, std::string_view count) {
    return Framed(SlotSprite(tone), icon, count);
}

View Socket(std::string_view icon) {
    return Framed(Sprite::Load("kit/socket"), icon, {});
}

View Bar(Tone tone, float fill, std::string_view text) {
    // Confirm has a bar colour of its own; the other tones use their usual one.
    const Color color = tone == Tone::Confirm ? palette::kGood : ToneColor(tone);
    return FillingByDefault(WithSurface(View("Bar"), false), true, false)
        .Background("kit/track")
        .Height(36)
        .MinSize(200, 0)
        .Add(Tinted("kit/fill", color).Named("Fill").Cover(4).Filled(fill), Text(text).FontSize(font::kSmall).Cover())
        .PictureIn("Fill");
}

View Stars(int lit, int total, float size) {
    // Names count from 1 but the test counts from 0: with 3 lit, i = 0 to 2 light "Star1" to
    // "Star3". A count above the total lights them all, and 0 or less lights none.
    const auto star = [=](int i) {
        return Icon({}, size).Named(fmt::format("Star{}", i + 1)).Background(StarSprite(i < lit));
    };
    return Row({.gap = 1}, Times(total, star)).Named("Stars");
}

void ShowStars(Node& stars, int lit) {
    // Treats every child as a star, so nothing else may be added to the row. The number of stars
    // stays as it was built.
    for (int i = 0; i < stars.ChildCount(); ++i) stars.Child(i).Require<UiImage>().SetSprite(StarSprite(i < lit));
}

View Badge(std::string_view text) {
    // The size is settled here, so a badge built empty keeps its height of 28 if it gets a text
    // later. The least width equals the height, and longer texts widen it.
    const float size = text.empty() ? 28 : 36;
    return Plate("Badge", Sprite::Load("kit/badge"), {10, 0})
        .Height(size)
        .MinSize(size, 0)
        .Add(Text(text).FontSize(20))
        .Over(Anchor::TopRight, {-8, -8})
        .Pulse();
}

View Tag(std::string_view text, Tone tone) {
    return Plate("Tag", Sprite::Load(shapes::kTag), {12, 0})
        .Tint(ToneColor(tone))
        .Height(36)
        .Add(Text(text).FontSize(20));
}

View Price(std::string_view icon, std::string_view amount) {
    return Row({.gap = 6}, Icon(icon, 38), Text(amount).FontSize(font::kControl)).Named("Price").PictureIn("Icon");
}

View Counter(std::string_view icon, std::string_view amount) {
    // The icon, at 46, is larger than the pill's height of 40, and the negative left padding lets
    // it hang 4 units over the edge.
    return Plate("Counter", Sprite::Load(shapes::kPill), {-4, 0, 14, 0}, 6)
        .Tint(palette::kInk.WithAlpha(0.7f))
        .Height(40)
        .MinSize(130, 0)
        .Add(Icon(icon, 46), Text(amount).FontSize(24).AlignRight().Grow())
        .PictureIn("Icon");
}

}  // namespace kit
