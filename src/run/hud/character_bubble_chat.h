#pragma once

#include <string>

#include "data/save/tutorial_item.h"
#include "engine/scene/component.h"

// A speech bubble over a hero.
class CharacterBubbleChat : public Component {
public:
    // Hidden again after `time` seconds when that is above 0.
    void ShowChatBubble(const std::string& text, float time);
};

// The bubble with a picture that teaches a pickup.
class CharacterTutorialChat : public Component {
public:
    void ShowChatBubble(TutorialItem item, float time);
};
