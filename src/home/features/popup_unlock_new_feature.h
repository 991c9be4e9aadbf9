#pragma once

#include <vector>

#include "data/enums/game_feature.h"
#include "engine/scene/component.h"

class AnimShowUI;
class Rig;
class UiImage;
class UiLabel;

// The celebration of a feature that has just opened: its icon lights up in a burst of light, and a tap sends it
// flying to the feature's button on the home screen. Only then is the unlock stored, and the next new feature, or the
// feature's tutorial, follows. While it waits, the home opens nothing else by itself.
class PopupUnlockNewFeature : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Tutorial/PopupUnlockNewFeature";
    static constexpr char kAnimation[] = "Unlock_Feature";
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kResizeSeconds = 1.0f;
    static inline bool IS_WAITING_UNLOCK = false;

    static PopupUnlockNewFeature& getInstance();

    void Show(GameFeature gameFeature);
    void UpdateUI();
    // The end of the burst: the tap may now come.
    void OnUnlockFinish();
    // The player's tap.
    void MoveIconFeature();
    void OnIconFeatureMoveFinish();
    void Hide();

    void OnCreate() override;

    GameFeature m_GameFeature = GameFeature::None;
    Ref<Node> m_Title, m_LbTapToContinue;
    Ref<Rig> m_AnimUnlock;
    // The pop-ins of what shows as the burst ends, found once.
    std::vector<Ref<AnimShowUI>> m_ListAnim;
    Ref<UiLabel> m_LbFeatureName;
    Ref<UiImage> m_ImgIconFeature;
    // The season event is shown by its season's token in place of the feature's icon.
    Ref<Node> m_ImgEventToken;
    Ref<UiImage> m_ImgSeasonEventToken;

private:
    bool m_CanTap = false;
    bool m_Counted = false;
};
