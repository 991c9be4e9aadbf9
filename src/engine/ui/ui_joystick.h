#pragma once

#include "engine/ui/ui_control.h"

// An on-screen stick. Its node's rectangle is where it can be touched; the background is a child of that node, and the
// handle a child of the background.
class UiJoystick final : public UiControl {
public:
    enum class Kind {
        Fixed,     // Stays where it is.
        Floating,  // Jumps under the finger.
        Dynamic,   // Jumps under the finger, and follows when it is pulled too far.
    };

    Event<> m_OnPress, m_OnRelease;

    void SetParts(Kind kind, UiRect& background, UiRect& handle);
    UiRect& Background() const { return *m_Background; }
    UiRect& Handle() const { return *m_Handle; }

    // No longer than 1.
    Vec2 Direction() const { return m_Direction; }
    float Horizontal() const { return m_Direction.x; }
    float Vertical() const { return m_Direction.y; }
    bool IsHeld() const { return m_Pointer.has_value(); }

    // Centres the stick; a finger still on it pushes it again with its next move.
    void Reset();
    // As if the finger had been lifted.
    void Release();

    void OnPointerDown(const UiPointer& pointer) override;
    void OnPointerMove(const UiPointer& pointer) override;
    void OnPointerUp(const UiPointer& pointer) override;
    bool TakesDrag(Vec2) const override { return true; }

protected:
    void Update() override;
    void OnDisable() override { LetGo(); }

private:
    void Push(Vec2 direction);
    void LetGo();

    Kind m_Kind = Kind::Fixed;
    Ref<UiRect> m_Background;
    Ref<UiRect> m_Handle;
    Vec2 m_Direction{0, 0};
    Vec2 m_RestPosition{0, 0};
    std::optional<int> m_Pointer;
    bool m_KeysHeld = false;
};
