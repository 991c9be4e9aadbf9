#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class UiLabel;

// A short hint banner over the run: a room cleared, a tip zone, a lesson of the first mission. It pops in, stays for a
// while or until told, and pops out. One instance lives across scene loads.
class GuideText : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/Utils/GuideText";
    // None when the template is missing.
    static GuideText* getInstance();

    void OnCreate() override;
    // One line. With a duration of 0 or less the banner stays until ForceHideGuideText.
    void ShowGuide(const std::string& text, float duration);
    // A title over a message; an empty message shows the title on one line.
    void ShowGuide(const std::string& title, const std::string& msg, float duration);
    // Off at once, its animation with it.
    void ForceHideGuideText();

    Ref<Node> m_Banner;
    Ref<UiLabel> lbTitle, lbMsg, lbMsgSingle;
    Color currentColor;

private:
    Tween m_Sequence;
};
