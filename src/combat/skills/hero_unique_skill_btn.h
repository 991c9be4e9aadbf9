#pragma once

#include <string>

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

class HeroActiveSkill;
class UiImage;
class UiLabel;

GV_ENUM(SkillBtnState, None, Cooldown, IsUsing);

// The button of the hero's own skill on the control layer: its picture, a fill that drains with the cooldown and the
// seconds left, or an in-use look while the skill casts. The skill drives it through its three callbacks; the button
// never fires it. It reacts only once Setup has enabled it.
class HeroUniqueSkillBtn : public Component {
public:
    static constexpr const char* kPath = "Prefabs/UI/InGame/BtnUniqueSkill";

    // False for none or a skill that is not a hero's own: the caller then hides the button.
    bool SetSkillData(HeroActiveSkill* skill);
    void Setup() { IS_ENABLE = true; }
    void UpdateTimeCount(float timeLeft, float fullCooldown);
    void SetIsUsing();
    void SetEmptyState();
    void StartCoolDown();
    void SetCanActive(bool canActive);

    // "0.4" below a second, whole seconds above.
    static std::string FormatTime(float seconds);

    int m_Order = 0;
    Ref<Node> m_ImageContainer;
    Ref<HeroActiveSkill> m_SkillData;
    Ref<UiImage> m_ProgressBar;
    Ref<Node> m_IsUsingSkillImage;
    SkillBtnState currentState = SkillBtnState::None;
    bool CAN_ACTIVE = true;
    bool IS_ENABLE = false;
    Ref<UiLabel> m_LbCountTime;
    Ref<Node> m_ImgShadow;

private:
    void ShowCountDown(bool shown);
};
