#pragma once

#include <vector>

#include "engine/scene/component.h"

class BlessingButton;
class BloodBar;
class DefenseHealthBar;
class EXPBar;
class LevelProgressBar;
class UiButton;
class UiImage;
class UiLabel;

// The heads-up display of a run. It only holds its elements: the run's scene fills them in and listens to the buttons.
class MainGameUI : public Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/UI/MainGameUI";

    Ref<Node> m_TopBars;  // the bars and counts along the top, over the field
    Ref<UiLabel> m_KillCount;
    Ref<Node> m_KillCountContainer;
    Ref<UiLabel> m_LbCoinCollected;
    Ref<Node> m_GoldCountContainer;
    Ref<UiLabel> m_LbEventItemColleted;
    Ref<Node> m_LayoutEventItemCollected;  // starts hidden
    Ref<Node> m_IcHasBoughtX2Token;        // starts hidden
    Ref<UiLabel> m_LbLevel;
    Ref<Node> m_ItemHero;  // an empty column at the left edge, for the buttons of a party
    Ref<UiLabel> m_LbWaveInfo;
    Ref<UiButton> m_X2SpeedButton;
    std::vector<Ref<BlessingButton>> m_BlessingBtn;
    Ref<Node> m_TimerContainer;
    Ref<UiLabel> m_LbTimer;
    Ref<UiLabel> m_LbTimerResume;  // starts hidden
    Ref<UiLabel> m_LbEnemiesCount;
    Ref<BloodBar> m_BossBloodBar;  // starts hidden
    Ref<EXPBar> m_PrgEXP;
    Ref<UiImage> m_ImgX2Speed;
    Ref<UiImage> m_ImgAdX2Speed;
    Ref<UiImage> m_FlashScreen;  // white, at alpha 0
    Ref<LevelProgressBar> m_LevelProgressBar;
    Ref<DefenseHealthBar> m_DefenseHealthBar;  // starts hidden

    Ref<UiButton> m_BtnPause;
};
