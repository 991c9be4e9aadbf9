#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "rules/field/state/blessing.h"

class UiLabel;

// A button of the run screen that opens a blessing's popup and shows the level held, with the advert mark while a
// level is still to be had.
class BlessingButton : public Component {
public:
    // So that its first frame already shows the level held.
    void OnStart() override { UpdateUI(); }
    // A language chosen in the pause rewrites the level at once; a button shown later reads it afresh.
    void OnEnable() override;
    void OnDisable() override;
    // Redraws from the run's blessings; nothing for a blessing that is not configured.
    void UpdateUI();
    void OnClick();

    BlessingType m_BlessingType = BlessingType::None;
    Ref<Node> m_AdImg;
    Ref<UiLabel> m_AdText;
    Shared<BlessingStat> m_BlessingStat;
};
