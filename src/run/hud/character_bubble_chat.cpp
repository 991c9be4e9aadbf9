#include "run/hud/character_bubble_chat.h"

// TODO(run): the bubbles' text, pictures and timers.

void CharacterBubbleChat::ShowChatBubble(const std::string&, float) {}

void CharacterTutorialChat::ShowChatBubble(TutorialItem, float) {}
