#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class AnimShowUI;
class UiImage;
class UiLabel;
struct DBAdBoost;

// A banner that pops up over the run for a moment with the boost that an advert has just given.
class UIApplyAdBoost : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/AdBoost/UIApplyAdBoost";
    static UIApplyAdBoost& getInstance();

    void OnCreate() override;
    // With a duration of 0 or less the banner stays until ForceHide.
    void Show(const Shared<DBAdBoost>& boost, int worldIndex, float duration);
    // Off at once; the running animations are dropped, not finished.
    void ForceHide();

    Ref<Node> m_Banner;
    Ref<UiLabel> lbTitle, lbMsg;
    Ref<UiImage> m_ImgAdBoost;
    std::vector<Ref<AnimShowUI>> m_ListAnim;
    Color currentColor;
    Shared<DBAdBoost> m_AdBoost;
    int m_WorldIndex = 1;

private:
    Tween m_Sequence;
    bool m_AnimsCollected = false;
};
