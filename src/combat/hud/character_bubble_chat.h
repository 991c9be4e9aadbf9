#pragma once

#include <string>

#include "data/save/tutorial_item.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// A speech bubble over a hero.
class CharacterBubbleChat : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/GamePlay/Characters/Heroes/Common/BubbleChat";

    // Hidden again after `timeLife` seconds of game time when that is above 0.
    void ShowChatBubble(const std::string& txt, float timeLife);
    void Hide();

    Ref<UiLabel> m_BubbleText;
};

// The bubble with a picture that names a pickup the first time the hero meets it.
class CharacterTutorialChat : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/GamePlay/Characters/Heroes/Common/TutorialChat";

    void ShowChatBubble(TutorialItem tutItem, float timeLife);
    void Hide();
    // The localised line for the item; empty for any other value.
    static std::string TextOf(TutorialItem tutItem);

    Ref<UiLabel> m_BubbleText;
    Ref<UiImage> m_EXPImg, m_BombImg, m_MagnetImg, m_PotionImg;
};
