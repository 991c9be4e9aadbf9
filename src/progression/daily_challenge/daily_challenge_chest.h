#pragma once

#include <string>

#include "engine/scene/component.h"

class Rig;
class UiLabel;
struct OfferData;

// One chest of the daily challenge, numbered in its template. Its bundle is rolled once and kept, so what its tooltip
// shows is what it pays. It shakes with a dot while it can be opened; a tap then opens it, and otherwise shows what
// it holds.
class DailyChallengeChest : public Component {
public:
    void CheckChestState();
    void OnClickOpenChest();

    void OnEnable() override;
    void OnDisable() override;
    void OnLocalizeChange();

    int chest_number = 1;
    Shared<OfferData> m_Reward;
    std::string m_AnimationName = "noti";
    Ref<Node> m_CanReceiveAnimation, m_Badge, m_ImgChestOpen, m_ImgChestClose;
    Ref<Rig> m_NotiAnimation;
    Ref<UiLabel> m_LabelText, m_LabelTextWin;

private:
    void FillReward();
};
