// A narrow column on the right edge, below the run's counters, so that the field stays in play around it.

#include "debug/run/ui_test_in_game.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"

using namespace kit;

namespace {

constexpr float kButtonWidth = 150;

View TestButton(std::string_view name, std::string_view text, std::string_view term, Tone tone) {
    return Button(name, text, tone).Localized(term, LanguageCategory::Debug).Width(kButtonWidth);
}

void BuildUITestInGame(UITestInGame& panel) {
    Hud(panel, {.order = static_cast<int>(PopupOrder::UIHeader) + 50},
        Panel(Caption("Test").Localized("test_title", LanguageCategory::Debug).Outlined(),
              TestButton("BtnTestPerk", "Perk", "test_perk", Tone::Info).OnTap(panel, &UITestInGame::OnClickTestPerk),
              TestButton("BtnTestWeapon", "Weapon", "test_weapon", Tone::Info)
                  .OnTap(panel, &UITestInGame::OnClickTestWeapon),
              TestButton("BtnTestWin", "Win", "test_win", Tone::Confirm).OnTap(panel, &UITestInGame::OnClickTestWin),
              TestButton("BtnTestLose", "Lose", "test_lose", Tone::Danger).OnTap(panel, &UITestInGame::OnClickTestLose))
            .Width(kButtonWidth + 24)
            .Named("LayoutTest")
            .Hidden()
            .At(Anchor::Right, {-8, 80})
            .Into(panel.m_LayoutTest));
}

}  // namespace

GV_TEMPLATE(UITestInGame::kTemplate, BuildUITestInGame);
