#pragma once

#include <string>

#include "engine/scene/component.h"

// The number or word that pops up over a unit, rises and fades: damage, heals and a few messages.
class TextDMGEffect : public Component {
public:
    // None when numbers are switched off or the value is exactly 0.
    static Ref<TextDMGEffect> Spawn(Vec2 position, float value, bool isCrit, bool isSkill);
    // None for an empty message.
    static Ref<TextDMGEffect> Spawn(Vec2 position, const std::string& message, bool isCrit, bool isSkill);
};
