#pragma once

#include "debug/panel/layout_test.h"

class DragableUI;
class UiLabel;
class UiTextField;
class UiToggle;

// The testers' debug panel. It floats over every screen as a small button that can be dragged anywhere; a tap opens
// it on its main layout of switches, save edits and grants, beside the layouts of the game data, the local
// notifications and the ads. Every control works straight on the save, the build switches or the saved run, with no
// question asked. The gift-code popup's tester code and the tester gate open it; TEST_MODE is on exactly while it is
// shown.
class UITestGame : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Test/UITestGame";

    // The panel there is, or a new one from its template.
    static UITestGame& getInstance();

    void Show();
    void Hide();
    // Opens the panel on its main layout; Collapse folds it back into the button.
    void Expand();
    void Collapse();
    void ShowLayoutTest(LayoutTest layout);
    // The switches as the flags stand, the log console and the frame-rate overlay to match, and the device's figures.
    void UpdateUI();

    void OnClickShowMainPanel() { ShowLayoutTest(LayoutTest::Main); }
    void OnClickShowGameDataPanel() { ShowLayoutTest(LayoutTest::TestGameData); }
    void OnClickShowLocalNotiPanel() { ShowLayoutTest(LayoutTest::TestLocalNoti); }
    void OnClickTestAd() { ShowLayoutTest(LayoutTest::TestAd); }

    // The main layout's save edits and grants. Each does nothing without a save, the season's reset aside.
    void OnClickResetEventData();
    void OnClickResetIAPData();
    void OnClickResetDailyChallenge();
    void OnClickUnlockAndClearAllLevel();
    void OnClickTestGetEquipments();
    void OnClickTestGetAlchemyStones();
    void OnClickTestGetRandomAlchemyStones();
    void OnClickResetBigAdReward();
    void OnClickResetAdClaimSEquipment();
    void OnClickResetHireHero();
    void OnClickResetAdHero();
    void OnClickUnlockAllHeroes();
    void OnClickGetAllMaterial();
    void OnClickGetAllTalent();
    // Resumes the run whose saved text was pasted in the field, as the game would after a restart.
    void OnClickPlaySavedGameStrings();

    void OnCreate() override;

    LayoutTest m_CurLayout = LayoutTest::Main;
    std::string m_PrefabDebugLogManager;
    Ref<DragableUI> m_PanelCollapse;
    Ref<Node> m_PanelExpand;
    Ref<Node> m_LayoutMain;
    Ref<TestLayout> m_LayoutTestGameData;
    Ref<TestLayout> m_LayoutTestLocalNoti;
    Ref<TestLayout> m_LayoutTestAds;
    Ref<UiTextField> m_EdtProgressInGame;
    Ref<Node> m_BtnBack;
    Ref<UiToggle> m_ToggleShowFPS;
    Ref<UiToggle> m_ToggleShowLog;
    Ref<UiToggle> m_ToggleEnableAllFeatures;
    Ref<UiToggle> m_ToggleShowTestIngame;
    Ref<UiToggle> m_ToggleEnableAllShopItems;
    Ref<UiLabel> m_DeviceInfo;

private:
    void SetUp();
    void UpdateLogConsole();
};
