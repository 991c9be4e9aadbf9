#pragma once

#include "data/enums/damage_type.h"
#include "engine/reflect/fields.h"

// The side effect that a hit leaves on its target. Each tick of it deals m_EffectValue x m_Value.
struct DamEffectModel {
    DamEffect m_Type = DamEffect::None;
    float m_EffectTime = 0;  // seconds
    float m_EffectValue = 0;
    float m_Value = 0;  // filled by whoever deals the hit, as it lands

    GV_FIELDS(m_Type, m_EffectTime, m_EffectValue, m_Value);
};
