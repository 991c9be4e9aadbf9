#include "combat/damage/text_dmg_effect.h"

// TODO(combat): the pooled number with its colours, sizes, rise and fade.

Ref<TextDMGEffect> TextDMGEffect::Spawn(Vec2, float, bool, bool) {
    return {};
}

Ref<TextDMGEffect> TextDMGEffect::Spawn(Vec2, const std::string&, bool, bool) {
    return {};
}
