#pragma once

#include "engine/scene/component.h"

class UiLabel;

// The panel over a run whose hero has fallen: "GAME OVER" stamps in, and half a second later gives way to the ways
// out, which pop in from three times their size.
class UIGameOver : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/UIGameOver";

    // The one in the open scene, or one made from its template; the first is kept across scenes.
    static UIGameOver& getInstance();
    void OnCreate() override;

    void Show();
    void Hide();
    void OnClickHome();
    void OnClickReplay();
    void LevelUpHero();
    void GetBetterGear();
    void Crafting();
    void ShowInterstitialGameOver() {}

    Ref<Node> m_BtnHome, m_BtnReplay;
    Ref<UiLabel> txtGameOver;
    Ref<Node> layoutAction;
    Ref<Node> btnCraft;

private:
    Routine RevealActions();

    RoutineHandle m_Revealing;
};
