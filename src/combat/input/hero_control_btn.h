#pragma once

#include <string>

#include "engine/scene/component.h"

class ButtonFXController;
class Rig;

// A control button of a run: its press look, and the pointer that a tutorial shows over it.
class HeroControlBtn : public Component {
public:
    void OnCreate() override;

    // The pointer, looping its own animation with a pulse on top.
    void ShowTut();
    // Ends the press look too.
    void HideTut();

    Ref<ButtonFXController> m_BtnFX;  // one of the children's, unless the template sets it
    Ref<Rig> m_BtnTut;
    std::string m_AnimTutName;  // what the pointer plays first
};
