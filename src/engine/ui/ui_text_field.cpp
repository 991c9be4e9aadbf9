/*
 * Edits a string from the keyboard and shows it through a label. Which field has the keyboard is
 * shared state, so at most one has it; Focus takes it, EndEdit and OnDisable give it up. While
 * focused, Update gathers the frame's input into a copy of the text and hands it to SetText, which
 * redraws and notifies.
 */
#include "engine/ui/ui_text_field.h"

#include <algorithm>

#include "engine/core/characters.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_label.h"

namespace {

struct Keyboard {
    Ref<UiTextField> focused;
};

bool Accepts(UiTextField::Content content, const std::string& text, unsigned char byte) {
    using enum UiTextField::Content;
    // The byte is unsigned so that the parts of a UTF-8 character, 0x80 and up, pass as printable;
    // as signed chars they would be negative.
    if (content == Line || content == Lines) return (byte >= ' ' && byte != 0x7f) || (byte == '\n' && content == Lines);
    if (byte == '.') return content == Decimal && text.find('.') == text.npos;
    // Judged against the text so far, so a minus passes only at the start: "12-3" typed into an
    // integer field becomes "123".
    return (byte >= '0' && byte <= '9') || (byte == '-' && text.empty());
}

}  // namespace

void UiTextField::SetText(std::string_view text) {
    if (text == m_Text) return;
    SetTextWithoutNotify(text);
    // Listeners get a copy, which stays intact if one of them sets the text again.
    m_OnChanged(std::string(m_Text));
}

void UiTextField::SetTextWithoutNotify(std::string_view text) {
    m_Text = text;
    Show();
}

void UiTextField::SetParts(Ref<UiLabel> label, Ref<UiLabel> placeholder) {
    m_Label = label;
    m_Placeholder = placeholder;
    Show();
}

Ref<UiTextField> UiTextField::Focused() {
    return Services::Get<Keyboard>().focused;
}

bool UiTextField::HasFocus() const {
    return Focused() == this;
}

void UiTextField::Focus() {
    if (HasFocus() || !IsLive()) return;
    // The other field finishes first, so its m_OnEndEdit runs before this one takes the keyboard.
    if (const Ref<UiTextField> other = Focused()) other->EndEdit();
    Services::Get<Keyboard>().focused = this;
    Show();
}

void UiTextField::EndEdit() {
    if (!HasFocus()) return;
    // Released before the event, so a listener can already give the keyboard to another field.
    Services::Get<Keyboard>().focused = nullptr;
    Show();
    m_OnEndEdit(std::string(m_Text));
}

void UiTextField::OnDisable() {
    // Drops the keyboard without raising m_OnEndEdit.
    if (HasFocus()) Services::Get<Keyboard>().focused = nullptr;
    if (m_Placeholder) m_Placeholder->SetEnabled(m_Text.empty());
}

void UiTextField::Update() {
    if (!HasFocus()) return;
    std::string text = m_Text;
    bool done = false;
    // Typed text goes in before the keystrokes: "ab" and a Backspace in the same frame leave "a".
    Type(text, Input::TypedText());
    for (const Key key : Input::Keystrokes()) {
        if (key == Key::Backspace) text = Characters::WithoutLast(text);
        if (key == Key::Enter && m_Content == Content::Lines) Type(text, "\n");
        done |= key == Key::Enter && m_Content != Content::Lines;
    }
    // One call for the whole frame means one m_OnChanged at most, and it comes before m_OnEndEdit.
    SetText(text);
    if (done) EndEdit();
}

// Whole characters: an emoji joined to the last one that fits is taken whole, and one that does not fit is left out
// whole.
void UiTextField::Type(std::string& text, std::string_view typed) const {
    std::string grown = text;
    for (const char byte : typed) {
        if (Accepts(m_Content, grown, byte)) grown += byte;
    }
    // Text that the game set beyond the limit is not cut: with a limit of 5 and 8 characters
    // present, typing just adds nothing.
    if (m_Limit > 0) grown = Characters::First(grown, std::max<size_t>(m_Limit, Characters::Count(text)));
    text = std::move(grown);
}

void UiTextField::Show() {
    if (m_Label) m_Label->SetText(m_Text);
    if (m_Placeholder) m_Placeholder->SetEnabled(m_Text.empty() && !HasFocus());
}

// The caret, blinking after the last letter.
void UiTextField::Draw(DrawList& list, const Rect&, const UiDrawState& state) {
    // Shown for the first 0.6 of each second.
    if (!HasFocus() || !m_Label || Repeat(Time::RealNow(), 1) > 0.6f) return;
    const TextLayout& lines = m_Label->Lines();
    const Rect box = m_Label->GetRect().LocalRect();
    const float size = m_Label->Style().size;
    const bool atTop = m_Label->Style().valign == TextVAlign::Top;
    // Without a glyph to follow, the baseline is estimated from the font size: 18 below the top at
    // size 20.
    Vec2 pen{box.min.x, atTop ? box.max.y - size * 0.9f : box.Center().y - size * 0.35f};
    if (!lines.Glyphs().empty()) {
        const TextLayout::Glyph& last = lines.Glyphs().back();
        pen = lines.OriginIn(box) + last.position + Vec2{last.advance, 0};
    }
    // The pen is in the label's space, while the transform in `state` is applied to this field's,
    // so the caret goes through the world from one to the other.
    const Affine labelToField = GetNode().WorldTransform().Inverse() * m_Label->GetNode().WorldTransform();
    list.Fill({pen + Vec2{1, -0.15f * size}, pen + Vec2{4, 0.85f * size}}, state.transform * labelToField,
              m_Label->GetColor() * state.tint);
}
