/*
 * Shows a damage number or a message that rises, fades and returns to the pool. The Spawn
 * overloads filter out what should not show, Take fetches and resets a pooled object, and Show
 * sets its look and text. Play then hands the motion to DamageNumbers, which calls SetFade during
 * the fade, and books the despawn. m_Showing ties the two together: a run whose number no longer
 * matches is dropped.
 */
#include "combat/damage/text_dmg_effect.h"

#include <cmath>

#include "combat/damage/damage_numbers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/pool.h"
#include "foundation/text/game_setting.h"
#include "foundation/text/number_format.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

TextDMGEffect* Take(const Prefab<>& prefab, Vec2 position) {
    if (!prefab) return nullptr;
    const Ref<TextDMGEffect> text = prefab.As<TextDMGEffect>().Spawn(position);
    if (!text) return nullptr;
    text->ResetData();
    return text.Get();
}

}  // namespace

Ref<TextDMGEffect> TextDMGEffect::Spawn(Vec2 position, float value, bool isCrit, bool isSkill) {
    return Spawn(GamePrefabManager::getInstance().m_PrefTextDMGNew, position, value, isCrit, isSkill);
}

Ref<TextDMGEffect> TextDMGEffect::Spawn(Vec2 position, const std::string& message, bool isCrit, bool isSkill) {
    return Spawn(GamePrefabManager::getInstance().m_PrefTextDMGNew, position, message, isCrit, isSkill);
}

Ref<TextDMGEffect> TextDMGEffect::Spawn(const Prefab<>& prefab, Vec2 position, float value, bool isCrit, bool isSkill) {
    if (!GameSetting::getInstance().SHOW_TEXT_DAM || value == 0) return {};
    TextDMGEffect* text = Take(prefab, position);
    if (!text) return {};
    text->Show(value, isCrit, isSkill);
    return *text;
}

Ref<TextDMGEffect> TextDMGEffect::Spawn(const Prefab<>& prefab, Vec2 position, const std::string& message, bool isCrit,
                                        bool isSkill) {
    if (!GameSetting::getInstance().SHOW_TEXT_DAM || message.empty()) return {};
    TextDMGEffect* text = Take(prefab, position);
    if (!text) return {};
    text->Show(message, isCrit, isSkill);
    return *text;
}

void TextDMGEffect::OnCreate() {
    if (m_LbDam) {
        // Kept because SetFade overwrites the label's outline alpha; SetText restores the outline
        // from this copy.
        outlineColor = m_LbDam->Style().outlineColor;
        m_LbDam->SetSortingOrder(kTextOrder);
    }
}

void TextDMGEffect::OnDisable() {
    // Makes the run in DamageNumbers stale, so it stops moving a number that has been switched
    // off.
    ++m_Showing;
    CancelInvoke("Despawn");
}

void TextDMGEffect::ResetData() {
    m_ColorText.a = 1;
    if (m_LbDam) m_LbDam->SetColor(m_ColorText);
    m_Scale = 1;
}

void TextDMGEffect::Show(float value, bool isCrit, bool isSkill) {
    // A gain comes before skill, and skill before critical. The sign tells in the colour alone, as
    // the text takes the absolute value: -25 and 25 have the same digits.
    const Color color = value > 0 ? m_ColorBuff
                        : isSkill ? m_ColorSkill.WithAlpha(1)
                        : isCrit  ? m_ColorCrit.WithAlpha(1)
                                  : m_ColorDam.WithAlpha(1);
    Style(color, isCrit, isSkill);
    SetText(NumberHelper::ToStringScientific(std::abs(value), true));
    Play();
}

void TextDMGEffect::Show(const std::string& message, bool isCrit, bool isSkill) {
    Style(Color::White(), isCrit, isSkill);
    SetText(message);
    if (RunField::IsPvP()) {
        // Style has just set m_Scale afresh, so the factor does not pile up when the object is
        // reused.
        m_Scale *= kPvPMessageScale;
        GetNode().SetLocalScale({m_Scale, m_Scale});
    }
    Play();
}

void TextDMGEffect::Style(Color color, bool isCrit, bool isSkill) {
    m_ColorText = color;
    if (m_LbDam) {
        m_LbDam->SetSortingOrder(kTextOrder);
        m_LbDam->SetColor(m_ColorText);
    }
    if (m_CritImg) {
        // One order below the label, so the burst stays behind the text. Its alpha is set back to
        // 1 because the last fade left it at 0.
        m_CritImg->SetSortingOrder(kTextOrder - 1);
        m_CritImg->GetNode().SetActive(isCrit);
        m_CritImg->SetAlpha(1);
    }
    // Skill size wins over critical size, though a critical skill hit still shows the burst.
    m_Scale = isSkill ? kSkillScale : isCrit ? scaleCrit : scaleNormal;
    GetNode().SetLocalScale({m_Scale, m_Scale});
}

void TextDMGEffect::SetText(const std::string& text) {
    if (!m_LbDam) return;
    m_LbDam->SetText(text);
    TextStyle style = m_LbDam->Style();
    style.outlineColor = outlineColor;
    m_LbDam->SetStyle(style);
}

// Up by one unit, then faded out; the text waits unseen for the rest of its life.
void TextDMGEffect::Play() {
    // A despawn booked by an earlier showing would cut this one short.
    CancelInvoke("Despawn");
    DamageNumbers::Get().Play(*this);
    // The rise and fade take 0.8 s together, so a shorter m_TimeLife would end the number before
    // it has faded.
    Invoke("Despawn", m_TimeLife, [this] { Pool::Despawn(GetNode()); });
}

void TextDMGEffect::SetFade(float alpha) {
    if (m_LbDam) {
        m_LbDam->SetAlpha(alpha);
        TextStyle style = m_LbDam->Style();
        // Taken from the stored colour, since the outline has an alpha of its own and must fade
        // along with the text.
        style.outlineColor = outlineColor.WithAlpha(alpha);
        m_LbDam->SetStyle(style);
    }
    if (m_CritImg) m_CritImg->SetAlpha(alpha);
}
