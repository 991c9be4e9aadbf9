/*
 * Hooks the button on the same node at creation and turns its clicks into a SoundConfig call
 * chosen by the button's kind.
 */
#include "foundation/sound/sound_button.h"

#include "engine/ui/ui_button.h"
#include "foundation/sound/sound_config.h"

void SoundButton::OnCreate() {
    m_Btn = GetNode().Get<UiButton>();
    if (m_Btn) m_Btn->m_OnClick.Add(this, &SoundButton::PlayClickSound);
}

void SoundButton::PlayClickSound() {
    SoundConfig& sounds = SoundConfig::getInstance();
    switch (m_ButtonSoundType) {
        case ButtonSoundType::TabIngame:
            return sounds.PlaySoundTabIngame();
        case ButtonSoundType::Tab:
            return sounds.PlaySoundPopup();
        case ButtonSoundType::Click:
            break;
    }
    // Click gets here through its break.
    sounds.PlaySoundClick();
}
