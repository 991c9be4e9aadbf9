#pragma once

#include "engine/scene/component.h"

class UiButton;

enum class ButtonSoundType { Click, Tab, TabIngame };

// Gives the button on its node the sound of its kind, heard on every click.
class SoundButton : public Component {
public:
    Ref<UiButton> m_Btn;
    ButtonSoundType m_ButtonSoundType = ButtonSoundType::Click;

    void OnCreate() override;

private:
    void PlayClickSound();
};
