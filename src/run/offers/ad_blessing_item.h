#pragma once

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "rules/field/state/blessing.h"

class UiImage;
class UiLabel;

// One level of a blessing in its popup: its effect, and whether it is held, the next to claim or still locked.
class AdBlessingItem : public Component {
public:
    // Loads the blessing's picture when the kind changes.
    void SetBlessing(BlessingType type, int level);
    void UpdateUI();
    // Both claim buttons.
    void OnClickClaim();

    BlessingType blessingType = BlessingType::None;
    int m_BlessingLevel = 1;
    Action<int> onClickClaim;
    Ref<UiLabel> txtLevel, txtBlessEffect, txtPrice;
    Ref<Node> icon_container;
    Ref<Node> btnClaim, btnClaimRuby, btnUnavailable, btnClaimed;
    Ref<Node> noti, checkIcon, lockPanel;
    Ref<UiImage> m_ImgLevelBG;
    Color m_ColorActive = Color::White();
    Color m_ColorDeActive{0.2f, 0.2f, 0.2f, 1};

private:
    Routine LoadBlessingImage(BlessingType type);
    RoutineHandle m_ImageLoad;
};
