#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

class BloodBar;
class HeroController;
class UiImage;
class UiLabel;

// One hero's button on the party bar: its portrait and health, and whether it is in play, may be switched in, is
// waiting out a switch or is dead.
class BtnHeroInGame : public Component {
public:
    GV_NESTED_ENUM(BtnHeroState, USING, CAN_SELECT, ON_COOLDOWN, DEAD);

    void SetHero(HeroController& hero);
    void SetState(BtnHeroState state);
    void ResetUI();
    void EnterCooldown(float seconds);
    void UpdateCDTimer(float deltaTime);
    void OnHeroDie();
    void UpdateHPBar(float ratio);
    void OnClickButtonHero();

    // Whole seconds from one second up, tenths below.
    static std::string FormatCooldown(float seconds);

    bool IS_USING = false;
    Ref<UiImage> heroImg;
    Ref<UiImage> border;
    Ref<Node> currentSelectBG;
    Ref<Node> cooldownBG;
    Ref<Node> canSelectIcon;
    Ref<HeroController> hero;
    Ref<BloodBar> m_BloodBar;
    Ref<UiLabel> m_CooldownText;
    float m_CurrentCooldown = 0;
    BtnHeroState currentState = BtnHeroState::USING;
    Action<BtnHeroInGame&> m_OnClickSwitchHero;

private:
    void WriteCooldown();
};
