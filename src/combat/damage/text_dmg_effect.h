#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class SpriteRenderer;
class TextRenderer;

// The number or word that pops up over a unit, rises and fades: damage, heals and a few messages. A damage is a
// negative value, a heal a positive one. Shown, it lives 3 s and goes back to its pool.
class TextDMGEffect : public Component {
public:
    // None when numbers are switched off or the value is exactly 0.
    static Ref<TextDMGEffect> Spawn(Vec2 position, float value, bool isCrit, bool isSkill);
    // None for an empty message.
    static Ref<TextDMGEffect> Spawn(Vec2 position, const std::string& message, bool isCrit, bool isSkill);
    static Ref<TextDMGEffect> Spawn(const Prefab<>& prefab, Vec2 position, float value, bool isCrit, bool isSkill);
    static Ref<TextDMGEffect> Spawn(const Prefab<>& prefab, Vec2 position, const std::string& message, bool isCrit,
                                    bool isSkill);

    void ResetData();
    void Show(float value, bool isCrit, bool isSkill);
    void Show(const std::string& message, bool isCrit, bool isSkill);
    virtual void SetText(const std::string& text);

    void OnCreate() override;
    void OnDisable() override;

    Ref<TextRenderer> m_LbDam;
    Ref<SpriteRenderer> m_CritImg;  // behind a critical number
    Color m_ColorText;
    Color m_ColorDam;
    Color m_ColorCrit;
    Color m_ColorSkill;
    Color m_ColorBuff{0, 1, 0, 1};
    Color outlineColor;  // the label's, read at creation
    float m_Scale = 1;
    float scaleNormal = 1;
    float scaleCrit = 1.25f;
    float m_TimeLife = 3;  // from showing to the pool

private:
    friend class DamageNumbers;

    static constexpr int kTextOrder = 400;
    static constexpr float kSkillScale = 2.5f;
    static constexpr float kPvPMessageScale = 0.75f;

    // The colour and size that the flags choose, and the burst for a critical hit.
    void Style(Color color, bool isCrit, bool isSkill);
    void SetScale(bool isCrit, bool isSkill);
    void Play();
    void SetFade(float alpha);

    // Counts its shows and its ends: a rise and fade under way belongs to one show.
    uint32_t m_Showing = 0;
};
