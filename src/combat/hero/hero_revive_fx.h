#pragma once

#include "engine/scene/component.h"

class Rig;

// The shield over a revived hero, with its label and the mark of an automatic revive. It sits under the hero's hit box.
class HeroReviveFX : public Component {
public:
    void ShowReviveFX(bool autoRevive, bool showLabel);
    void HideReviveFX();
    void AnimShield_Start();
    void AnimShield_Warning();
    void AnimShield_End();

    Ref<Node> m_ImgAutoRevive;
    Ref<Rig> m_AnimImmortalShield;
    Ref<Node> m_TxtRevive;  // the first child of the first child, when not set
};
