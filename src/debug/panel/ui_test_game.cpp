/*
 * Runs the debug panel's life, its layouts and its switches. A flipped flag switch writes its flag
 * in Constants and calls UpdateUI, which sets the toggles again from the present state and brings
 * the log console and the frame-rate overlay in line. The toggles are set there without notice,
 * since a notice would lead back into UpdateUI. SetUp wires the controls once, so the fields must
 * be filled by then; a field left unset is skipped.
 */
#include "debug/panel/ui_test_game.h"

#include <fmt/core.h>

#include "debug/panel/log_console.h"
#include "debug/panel/test_tools.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/constants.h"
#include "foundation/device/application_manager.h"
#include "foundation/singletons/template_instance.h"
#include "foundation/util/game_utils.h"
#include "foundation/widgets/dragable_ui.h"
#include "platform/device.h"

UITestGame& UITestGame::getInstance() {
    return InstanceFromTemplate<UITestGame>(kTemplate, "UITestGame");
}

void UITestGame::OnCreate() {
    // A panel that fails to claim the single instance stops here, unwired and not kept across
    // scenes.
    if (!ClaimInstance(*this)) return;
    GetNode().KeepAcrossScenes();
    // Made, it waits for Show: test mode is on exactly while it shows.
    SetActive(Constants::Get().TEST_MODE);
    SetUp();
}

// Once, at its making rather than at its first frame, so that a Show and an Expand right after it hold.
void UITestGame::SetUp() {
    // Takes a pointer to the flag's member, so that one listener body serves every switch that
    // stands for a flag.
    const auto flagSwitch = [this](Ref<UiToggle>& toggle, bool Constants::Switches::* flag) {
        if (!toggle) return;
        toggle->m_OnChanged.Add(this, [this, flag](bool on) {
            Constants::Get().*flag = on;
            UpdateUI();
        });
    };
    flagSwitch(m_ToggleShowLog, &Constants::Switches::SHOW_LOG);
    flagSwitch(m_ToggleShowFPS, &Constants::Switches::SHOW_FPS);
    flagSwitch(m_ToggleEnableAllFeatures, &Constants::Switches::ENABLE_ALL_FEATURES);
    flagSwitch(m_ToggleEnableAllShopItems, &Constants::Switches::TEST_SHOP_ITEM);
    // This switch has no flag behind it: it works the in-run panel directly, and UpdateUI reads
    // its state back from that panel.
    if (m_ToggleShowTestIngame) {
        m_ToggleShowTestIngame->m_OnChanged.Add(this, [](bool on) {
            if (on) {
                TestTools::ShowInGamePanel();
            } else {
                TestTools::HideInGamePanel();
            }
        });
    }
    Collapse();
    // The console and the overlay both start hidden; UpdateUI at the end shows again whichever the
    // flags ask for.
    if (const Ref<DebugLogConsole>& console = InstanceOf<DebugLogConsole>()) console->SetActive(false);
    TestTools::HideFrameProfiler();
    if (m_PanelCollapse) m_PanelCollapse->m_OnClick = Bind(this, &UITestGame::Expand);
    UpdateUI();
}

void UITestGame::Show() {
    SetActive(true);
    Constants::Get().TEST_MODE = true;
}

void UITestGame::Hide() {
    SetActive(false);
    Constants::Get().TEST_MODE = false;
}

void UITestGame::Expand() {
    if (m_PanelCollapse) m_PanelCollapse->GetNode().SetActive(false);
    if (m_PanelExpand) m_PanelExpand->SetActive(true);
    ShowLayoutTest(LayoutTest::Main);
    // Flags and the in-run panel may have changed while the panel was folded, so the controls are
    // read afresh at each opening.
    UpdateUI();
}

void UITestGame::Collapse() {
    if (m_PanelCollapse) {
        m_PanelCollapse->GetNode().SetActive(true);
        // Against the edge where it was left: the right one at first.
        m_PanelCollapse->UpdatePosition(true);
    }
    if (m_PanelExpand) m_PanelExpand->SetActive(false);
}

void UITestGame::ShowLayoutTest(LayoutTest layout) {
    m_CurLayout = layout;
    // The main layout is where Back leads, so the button is hidden there.
    if (m_BtnBack) m_BtnBack->SetActive(layout != LayoutTest::Main);
    if (m_LayoutMain) m_LayoutMain->SetActive(layout == LayoutTest::Main);
    if (m_LayoutTestGameData) m_LayoutTestGameData->Show(layout == LayoutTest::TestGameData);
    if (m_LayoutTestLocalNoti) m_LayoutTestLocalNoti->Show(layout == LayoutTest::TestLocalNoti);
    if (m_LayoutTestAds) m_LayoutTestAds->Show(layout == LayoutTest::TestAd);
}

void UITestGame::UpdateUI() {
    const Constants::Switches& flags = Constants::Get();
    if (m_ToggleShowLog) m_ToggleShowLog->SetOnWithoutNotify(flags.SHOW_LOG);
    UpdateLogConsole();
    if (m_ToggleShowFPS) m_ToggleShowFPS->SetOnWithoutNotify(flags.SHOW_FPS);
    // Runs at every refresh, so while SHOW_FPS is on, opening the panel or flipping another flag
    // switch starts the count anew.
    if (flags.SHOW_FPS) {
        TestTools::StartFrameProfiler();
    } else {
        TestTools::HideFrameProfiler();
    }
    if (m_ToggleEnableAllFeatures) m_ToggleEnableAllFeatures->SetOnWithoutNotify(flags.ENABLE_ALL_FEATURES);
    if (m_ToggleEnableAllShopItems) m_ToggleEnableAllShopItems->SetOnWithoutNotify(flags.TEST_SHOP_ITEM);
    // The in-run panel goes with the scene it was made in: a new run needs the switch turned on again.
    if (m_ToggleShowTestIngame) m_ToggleShowTestIngame->SetOnWithoutNotify(TestTools::IsInGamePanelShown());
    if (m_DeviceInfo) {
        m_DeviceInfo->SetText(fmt::format("Device Info: \n - Ram: {}\n - Is low device: {}",
                                          Services::Get<Device>().m_TotalMemoryMb,
                                          ApplicationManager::CheckIsLowDevice() ? "True" : "False"));
    }
}

void UITestGame::UpdateLogConsole() {
    const Constants::Switches& flags = Constants::Get();
    // A tester sees the console even with TEST_MODE off, but SHOW_LOG is needed in either case.
    const bool visible = (flags.TEST_MODE || GameUtils::IsTester()) && flags.SHOW_LOG;
    // Held by reference, not copied, so that a console which registers itself while being
    // instantiated below is seen by the last check.
    Ref<DebugLogConsole>& console = InstanceOf<DebugLogConsole>();
    // Made only when first wanted; after that it is just shown or hidden, which keeps its lines.
    if (visible && !console && !m_PrefabDebugLogManager.empty()) {
        if (const Template* prefab = Templates::Find(m_PrefabDebugLogManager)) prefab->Instantiate();
    }
    if (console) console->SetActive(visible);
}
