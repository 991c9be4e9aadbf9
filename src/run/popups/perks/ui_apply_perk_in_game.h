#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "rules/field/state/run_progress.h"

class AnimShowUI;
class UiImage;
class UiLabel;

// A banner that pops up over the run for a moment with a perk granted outside the perk offers.
class UIApplyPerkInGame : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/UIApplyPerkInGame";
    static UIApplyPerkInGame& getInstance();

    void OnCreate() override;
    // With a duration of 0 or less the banner stays until ForceHide.
    void Show(const Shared<PerkModel>& perk, float duration);
    void UpdateUI();
    // Off at once; the running animations are dropped, not finished.
    void ForceHide();

    Ref<Node> m_Banner;
    Ref<UiLabel> lbMsg, lbTitle;
    Color currentColor;
    Shared<PerkModel> m_PerkData;
    Ref<UiImage> m_ImgPerk;
    std::vector<Ref<AnimShowUI>> m_ListAnim;

private:
    Tween m_Sequence;
    bool m_AnimsCollected = false;
};
