#pragma once

#include <string>

#include "engine/ui/ui_control.h"

class UiLabel;

// Text that the player types. A tap gives it the keyboard; Enter or a tap elsewhere ends the edit.
class UiTextField final : public UiControl {
public:
    enum class Content { Line, Lines, Integer, Decimal };

    Event<const std::string&> m_OnChanged;
    Event<const std::string&> m_OnEndEdit;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // In whole characters (an emoji joined of several counts one); 0 for none. It bounds what is typed, not what the
    // game sets.
    void SetLimit(int limit) { m_Limit = limit; }
    void SetContent(Content content) { m_Content = content; }
    // The placeholder shows while the text is empty, and may be none.
    void SetParts(Ref<UiLabel> label, Ref<UiLabel> placeholder);

    // The field that has the keyboard, if any.
    static Ref<UiTextField> Focused();
    void Focus();
    void EndEdit();

    void OnPointerClick(const UiPointer&) override { Focus(); }
    void Decorate(UiDrawState& state) override { DecorateDisabled(state); }
    void Draw(DrawList& list, const Rect& area, const UiDrawState& state) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool HasFocus() const;
    void Type(std::string& text, std::string_view typed) const;
    void Show();

    std::string m_Text;
    int m_Limit = 0;
    Content m_Content = Content::Line;
    Ref<UiLabel> m_Label;
    Ref<UiLabel> m_Placeholder;
};
