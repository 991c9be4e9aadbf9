/*
 * A hero's button run as a state machine. SetHero ties it to the hero's HP and death events,
 * SetState repaints it, and UpdateCDTimer turns a finished cooldown into CAN_SELECT. Taps are only
 * passed on to m_OnClickSwitchHero, whose handler does the switching.
 */
#include "combat/input/btn_hero_in_game.h"

#include <cmath>

#include "combat/hero/hero_controller.h"
#include "combat/hud/blood_bar.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "fmt/format.h"
#include "foundation/loaders/images.h"
#include "foundation/text/locale_format.h"

void BtnHeroInGame::SetHero(HeroController& unit) {
    hero = unit;
    unit.m_OnUpdateHPBar.Add(this, &BtnHeroInGame::UpdateHPBar);
    unit.m_OnDie.Add(this, &BtnHeroInGame::OnHeroDie);
    if (heroImg && unit.m_HeroData) heroImg->SetSprite(GameUtils::LoadHeroAva(*unit.m_HeroData));
}

void BtnHeroInGame::ResetUI() {
    if (heroImg) heroImg->SetGrey(false);
    if (border) border->SetColor(Color::Black());
    for (const Ref<Node>& part : {currentSelectBG, cooldownBG, canSelectIcon})
        if (part) part->SetActive(false);
}

void BtnHeroInGame::SetState(BtnHeroState state) {
    // Clears the marks of the former state, so each case below only switches on its own.
    ResetUI();
    currentState = state;
    const bool dead = state == BtnHeroState::DEAD;
    if (m_BloodBar) m_BloodBar->SetActive(!dead);
    switch (state) {
        case BtnHeroState::USING:
            if (currentSelectBG) currentSelectBG->SetActive(true);
            if (border) border->SetColor(Color::White());
            break;
        case BtnHeroState::CAN_SELECT:
            if (canSelectIcon) {
                canSelectIcon->SetActive(true);
                // The marker bobs to say it may be tapped.
                Tweens::Kill(*canSelectIcon);
                // A killed bob can leave the marker at any size, and the new one would swing from
                // there.
                canSelectIcon->SetLocalScale(1);
                Tweens::Scale(*canSelectIcon, 1.15f, 0.4f).SetLoops(Tween::kForever, LoopMode::Yoyo);
            }
            break;
        case BtnHeroState::ON_COOLDOWN:
            if (cooldownBG) cooldownBG->SetActive(true);
            WriteCooldown();
            break;
        case BtnHeroState::DEAD:
            if (heroImg) heroImg->SetGrey(true);
            break;
    }
}

void BtnHeroInGame::EnterCooldown(float seconds) {
    // A negative time counts as 0; the button still enters the cooldown and leaves it at the next
    // UpdateCDTimer.
    m_CurrentCooldown = std::max(seconds, 0.0f);
    SetState(BtnHeroState::ON_COOLDOWN);
}

void BtnHeroInGame::UpdateCDTimer(float deltaTime) {
    // Also keeps the timer from making a hero selectable who died during the cooldown.
    if (currentState != BtnHeroState::ON_COOLDOWN) return;
    m_CurrentCooldown = std::max(0.0f, m_CurrentCooldown - deltaTime);
    WriteCooldown();
    if (m_CurrentCooldown <= 0) SetState(BtnHeroState::CAN_SELECT);
}

void BtnHeroInGame::OnHeroDie() {
    SetState(BtnHeroState::DEAD);
    // SetState has already switched the bar off, so an empty value folds it at once instead of
    // after the hide delay.
    if (m_BloodBar) m_BloodBar->SetValue(0);
}

void BtnHeroInGame::UpdateHPBar(float ratio) {
    if (m_BloodBar) m_BloodBar->SetValue(ratio, true);
}

void BtnHeroInGame::OnClickButtonHero() {
    if (!IS_USING) return;
    // A tap on the hero in use is reported too.
    if (currentState != BtnHeroState::USING && currentState != BtnHeroState::CAN_SELECT) return;
    CallIfSet(m_OnClickSwitchHero, *this);
}

// Whole seconds from 1 up, tenths below: 2.5 gives "3", and 0.34 gives three tenths in the
// locale's format.
std::string BtnHeroInGame::FormatCooldown(float seconds) {
    if (seconds >= 1) return fmt::format("{}", static_cast<int>(std::round(seconds)));
    const float tenths = std::round(seconds * 10);
    // Tenths that round to a whole number drop the decimal: 0.97 becomes 10 tenths and reads "1",
    // 0.04 reads "0".
    if (std::fmod(tenths, 10.0f) == 0) return fmt::format("{}", static_cast<int>(tenths / 10));
    return LocaleFormat::Fixed(tenths / 10, 1);
}

void BtnHeroInGame::WriteCooldown() {
    if (m_CooldownText) m_CooldownText->SetText(FormatCooldown(m_CurrentCooldown));
}
