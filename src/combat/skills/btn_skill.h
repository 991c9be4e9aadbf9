#pragma once

#include "combat/input/hero_control_btn.h"
#include "data/catalogue/heroes/hero_skill.h"
#include "engine/core/callback.h"

class ButtonFXController;
class CountDownProgress;
class UiImage;
class UiJoystick;
class UiLabel;

// The button of a skill with charges: each use spends one, and a count-down regains them one at a time. A skill that
// needs aiming shows a stick while held and fires on release; the others fire on press. It only raises its two
// requests; whoever owns it fires the skill.
class BtnSkill : public HeroControlBtn {
public:
    void OnStart() override;
    void Setup();
    void SetSkillData(const HeroSkill& skill);
    void UpdateUI();
    void UpdateChargeState();
    void UpdateTimeCount(float timeLeft);
    // Counts down from this share of the recharge time.
    void StartCoolDown(float startFraction);
    bool CanActive() const;
    void SetCanActive(bool canActive);
    void ShowJoystick(bool shown);
    void DoPrepareSkill();
    void DoActiveSkill();
    void ResetControl();

    int m_Order = 0;
    Shared<HeroSkill> m_SkillData;
    int m_CurCharge = 0;
    int m_CountUseSkill = -1;
    bool IS_ONE_TIME = false;
    Ref<CountDownProgress> m_Progress;
    Ref<UiImage> m_ProgressNormal, m_ProgressHighlight;
    Ref<UiImage> m_ImgSkill;
    Ref<UiJoystick> m_Joystick;
    Ref<ButtonFXController> m_ButtonFX;
    bool CAN_ACTIVE = true;
    bool IS_ENABLE = false;
    Ref<UiLabel> m_LbCountTime;
    Ref<UiLabel> m_LbCountTimeNormal, m_LbCountTimeSmall;
    Ref<Node> m_ImgCountTimeSmallBG;
    Ref<UiLabel> m_LbCharge;
    Ref<Node> m_ImgCharge;
    Ref<Node> m_ImgShadow;

    Action<> OnActiveSkill, OnPrepareSkill;

private:
    int Charges() const { return m_SkillData ? m_SkillData->m_Charge : 1; }
    void OnPress();
    void OnRelease();
    void OnRecharged();
};

// A charge skill's picture that reports a press with its record.
class IconSkill : public Component {
public:
    void SetSkill(const HeroSkill& skill);
    void OnClick();

    Ref<UiImage> imageIcon;
    Action<const HeroSkill&> OnClickSkill;
    Shared<HeroSkill> _HeroSkill;
};
