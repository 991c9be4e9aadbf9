#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Rig;

// The banner across the run screen that announces a boss wave or a huge wave a few seconds before it comes.
class UIBossWarning : public Component {
public:
    // A canvas of its own, over the HUD.
    static constexpr std::string_view kTemplate = "Prefabs/UI/UIBossWarning";
    // How long the banner stays, counted from the first call that showed it.
    static constexpr float kShowTime = 5;

    Ref<Rig> m_AnimWarning;  // drawn in the screen layer
    Ref<Node> bossText;
    Ref<Node> hugeText;

    void ShowWarningBoss();
    void ShowWarning();
    void HideWarning();
    void HideText();

private:
    void Show(bool boss);
};
