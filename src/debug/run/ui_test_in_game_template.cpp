// A row of four buttons above the steering, clear of the run's counters at the top and of the debug panel's knob on
// the edge, so that the field stays in play around it.

#include "debug/run/ui_test_in_game.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"

using namespace kit;

namespace {

constexpr float kButtonWidth = 136;
// Above the fixed stick's ring, in canvas units from the bottom edge.
constexpr float kAboveStick = 250;

View TestButton(std::string_view name, std::string_view text, std::string_view term, Tone tone) {
    return Button(name, text, tone).Localized(term, LanguageCategory::Debug).Width(kButtonWidth);
}

void BuildUITestInGame(UITestInGame& panel) {
    Hud(panel, {.order = static_cast<int>(PopupOrder::UIHeader) + 50},
        Row({.gap = 8},
            TestButton("BtnTestPerk", "Perk", "test_perk", Tone::Info).OnTap(panel, &UITestInGame::OnClickTestPerk),
            TestButton("BtnTestWeapon", "Weapon", "test_weapon", Tone::Info)
                .OnTap(panel, &UITestInGame::OnClickTestWeapon),
            TestButton("BtnTestWin", "Win", "test_win", Tone::Confirm).OnTap(panel, &UITestInGame::OnClickTestWin),
            TestButton("BtnTestLose", "Lose", "test_lose", Tone::Danger).OnTap(panel, &UITestInGame::OnClickTestLose))
            .Named("LayoutTest")
            .Hidden()
            .At(Anchor::Bottom, {0, kAboveStick})
            .Into(panel.m_LayoutTest));
}

}  // namespace

GV_TEMPLATE(UITestInGame::kTemplate, BuildUITestInGame);
