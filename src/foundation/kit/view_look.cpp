/*
 * Turns look, text, state and motion into steps on a node's components. With adds a component
 * where there is none, while the text, tint, fill and control steps go through Find, which
 * searches on and below the node, inactive nodes included, and throws if nothing matches. Those
 * steps must therefore come after whatever adds the component.
 */
#include "foundation/kit/motion.h"
#include "foundation/kit/view.h"
#include "foundation/text/localize_text.h"

namespace kit {

View View::Background(Sprite sprite, Color tint) const {
    return With<UiImage>([=](UiImage& image) {
        image.SetSprite(sprite);
        image.SetColor(tint);
    });
}

View View::Background(std::string_view path, Color tint) const {
    // An empty path sets an empty sprite and loads nothing.
    return Background(path.empty() ? Sprite() : Sprite::Load(path), tint);
}

View View::Restyled(std::function<void(TextStyle&)> change) const {
    return Do([change = std::move(change)](Node& node) {
        UiLabel& label = *Find<UiLabel>(node, {});
        TextStyle style = label.Style();
        // The label's current colour, which Tint sets directly, goes into the style first, so that
        // applying the style keeps it.
        style.color = label.GetColor();
        change(style);
        label.SetStyle(style);
    });
}

View View::FontSize(float size) const {
    return Do([=](Node& node) { Find<UiLabel>(node, {})->SetFontSize(size); });
}

View View::TextColor(Color color) const {
    return Restyled([=](TextStyle& style) { style.color = color; });
}

View View::AlignLeft() const {
    return Restyled([](TextStyle& style) { style.align = TextAlign::Left; });
}

View View::AlignRight() const {
    return Restyled([](TextStyle& style) { style.align = TextAlign::Right; });
}

View View::Outlined() const {
    return Restyled([](TextStyle& style) {
        // Only the paper colour turns white; gold, say, stays. A TextColor placed after this wins.
        if (style.color == palette::kOnPaper) style.color = Color::White();
        style.outline = TextStyle().outline;
    });
}

View View::Wrapped() const {
    return Restyled([](TextStyle& style) { style.wrap = true; });
}

View View::Localized(std::string_view term, LanguageCategory category, bool capitals) const {
    // The term is copied, since the step can run after the caller's string is gone.
    return Do([=, term = std::string(term)](Node& node) {
        Find<UiLabel>(node, {})->GetNode().Add<LocalizeText>(term, category, capitals);
    });
}

View View::Hidden(bool hidden) const {
    return Do([=](Node& node) { node.SetActive(!hidden); });
}

View View::Disabled(bool disabled) const {
    return Do([=](Node& node) { Find<UiControl>(node, {})->SetInteractable(!disabled); });
}

View View::Tint(Color color) const {
    // The part is read when Tint is called, so PictureIn counts only if it comes earlier. With no
    // part named, the first graphic on or below the node is coloured.
    return Do([color, part = m_PicturePart](Node& node) { Find<UiGraphic>(node, part)->SetColor(color); });
}

View View::Alpha(float alpha) const {
    return With<UiGroup>([=](UiGroup& group) { group.SetAlpha(alpha); });
}

View View::Filled(float amount, UiImage::Fill fill) const {
    return Do([=, part = m_PicturePart](Node& node) {
        UiImage& image = *Find<UiImage>(node, part);
        image.SetFill(fill);
        image.SetFillAmount(amount);
    });
}

View View::Scale(float scale) const {
    return Do([=](Node& node) { node.SetLocalScale(scale); });
}

View View::Rotate(float degrees) const {
    return Do([=](Node& node) { node.SetLocalRotation(degrees); });
}

View View::Blocking(bool blocks) const {
    // The image is what blocks the pointer, so a node without one is given one.
    return With<UiImage>([=](UiImage& image) { image.SetBlocksPointer(blocks); });
}

View View::Order(int sortingOrder) const {
    return With<UiCanvas>([=](UiCanvas& canvas) { canvas.SetSortingOrder(sortingOrder); });
}

View View::PopIn(float delay) const {
    // Add rather than GetOrAdd gives each motion a component of its own, so one view can both pop
    // in and pulse.
    return Do([=](Node& node) { node.Add<Motion>(Motion::Kind::PopIn, delay); });
}

View View::Pulse() const {
    return Do([](Node& node) { node.Add<Motion>(Motion::Kind::Pulse); });
}

View View::Bob() const {
    return Do([](Node& node) { node.Add<Motion>(Motion::Kind::Bob); });
}

View View::Spin(float degreesPerSecond) const {
    return Do([=](Node& node) { node.Add<Motion>(Motion::Kind::Spin, degreesPerSecond); });
}

}  // namespace kit
