// The debug panel: a draggable knob over every screen, which opens into a panel of the main layout (the other
// layouts' buttons, the switches, the grants and resets, a saved run to resume, the device) and the other layouts.

#include <span>

#include "debug/panel/log_console.h"
#include "debug/panel/ui_test_game.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/dragable_ui.h"

using namespace kit;

namespace {

// The open panel's fixed width, which its rows, commands and layouts stretch to fill; its height
// follows the screen through FillHeight.
constexpr float kPanelWidth = 600;

// Files every term of the panel under the Debug category, so callers give the bare term alone.
View Term(View view, std::string_view term) {
    return view.Localized(term, LanguageCategory::Debug);
}

// The spacer pushes the toggle to the far end of the row. No handler is set here: SetUp adds it
// through the field, and skips a null one, so a toggle not stored in its field would do nothing
// when flipped.
View Switch(std::string_view name, std::string_view text, std::string_view term, Ref<UiToggle>& field) {
    return Row(Term(Text(text), term).AlignLeft(), Spacer(), Toggle(name).Into(field)).FillWidth();
}

// The handler takes no arguments, which is why the panel has a small method for each layout
// instead of passing the layout to ShowLayoutTest from here.
View Command(UITestGame& panel, std::string_view name, std::string_view text, std::string_view term,
             void (UITestGame::*handler)(), Tone tone = Tone::Info) {
    return Term(SmallButton(name, text, tone), term).FillWidth().OnTap(panel, handler);
}

// One button of the command grid as plain data. The views own no text, so they must point at
// strings that outlive the row, as literals do.
struct CommandRow {
    std::string_view name, text, term;
    void (UITestGame::*handler)();
    Tone tone;
};

// The order here is the order of the buttons: seven grants in the reward tone, then seven resets
// in the danger tone, which fill seven lines of the two-column grid. A new command needs a row
// here and a handler in the panel.
constexpr CommandRow kGrantsAndResets[] = {
    {"BtnGetEquipments", "All gear", "get_equipments", &UITestGame::OnClickTestGetEquipments, Tone::Reward},
    {"BtnGetAlchemyStones", "All stones", "get_alchemy_stones", &UITestGame::OnClickTestGetAlchemyStones, Tone::Reward},
    {"BtnGetRandomAlchemyStones", "10 random stones", "get_random_alchemy_stones",
     &UITestGame::OnClickTestGetRandomAlchemyStones, Tone::Reward},
    {"BtnGetAllMaterial", "All materials", "get_all_material", &UITestGame::OnClickGetAllMaterial, Tone::Reward},
    {"BtnUnlockAllHeroes", "All heroes", "unlock_all_heroes", &UITestGame::OnClickUnlockAllHeroes, Tone::Reward},
    {"BtnGetAllTalent", "All talents", "get_all_talent", &UITestGame::OnClickGetAllTalent, Tone::Reward},
    {"BtnUnlockAllLevel", "Open all worlds", "unlock_all_level", &UITestGame::OnClickUnlockAndClearAllLevel,
     Tone::Reward},
    {"BtnResetEventData", "Reset season", "reset_event_data", &UITestGame::OnClickResetEventData, Tone::Danger},
    {"BtnResetIAPData", "Reset purchases", "reset_iap_data", &UITestGame::OnClickResetIAPData, Tone::Danger},
    {"BtnResetDailyChallenge", "Reset daily challenge", "reset_daily_challenge",
     &UITestGame::OnClickResetDailyChallenge, Tone::Danger},
    {"BtnResetBigAdReward", "Reset big ad reward", "reset_big_ad_reward", &UITestGame::OnClickResetBigAdReward,
     Tone::Danger},
    {"BtnResetAdClaimSEquipment", "Reset S gear ad", "reset_ad_s_equipment", &UITestGame::OnClickResetAdClaimSEquipment,
     Tone::Danger},
    {"BtnResetHireHero", "Reset hire", "reset_hire_hero", &UITestGame::OnClickResetHireHero, Tone::Danger},
    {"BtnResetAdHero", "Reset ad hero", "reset_ad_hero", &UITestGame::OnClickResetAdHero, Tone::Danger},
};

// Makes one button for each row, in the same order; an empty span gives an empty grid.
Views Commands(UITestGame& panel, std::span<const CommandRow> rows) {
    Views views;
    for (const CommandRow& row : rows)
        views.push_back(Command(panel, row.name, row.text, row.term, row.handler, row.tone));
    return views;
}

// Another folder's layout, when its template is there.
View OtherLayout(std::string_view path, Ref<TestLayout>& field) {
    // The placeholder keeps the panel's structure whole, while the field stays null.
    // ShowLayoutTest checks for that, so choosing such a layout hides the main one and shows
    // nothing in its place.
    if (!Templates::Find(path)) return View("MissingLayout").Hidden();
    // Starts hidden, because the panel opens on its main layout; ShowLayoutTest shows it when it
    // is chosen.
    return Instance(path).FillWidth().Into(field).Hidden();
}

// Building the views also fills the panel's fields: the five toggles, the text field that the
// Resume button's handler reads, and the device label, which stays empty until UpdateUI writes it.
View MainLayout(UITestGame& panel) {
    return Column(
        {.gap = 10},
        Row({.gap = 8},
            Command(panel, "BtnGameData", "Game data", "layout_game_data", &UITestGame::OnClickShowGameDataPanel,
                    Tone::Confirm),
            Command(panel, "BtnLocalNoti", "Notifications", "layout_notifications",
                    &UITestGame::OnClickShowLocalNotiPanel, Tone::Confirm),
            Command(panel, "BtnAds", "Ads", "layout_ads", &UITestGame::OnClickTestAd, Tone::Confirm)),
        Well(Switch("ToggleShowFPS", "Frame rate", "show_fps", panel.m_ToggleShowFPS),
             Switch("ToggleShowLog", "Log console", "show_log", panel.m_ToggleShowLog),
             Switch("ToggleEnableAllFeatures", "All features", "enable_all_features", panel.m_ToggleEnableAllFeatures),
             Switch("ToggleShowTestIngame", "Run test panel", "show_test_ingame", panel.m_ToggleShowTestIngame),
             Switch("ToggleEnableAllShopItems", "All shop offers", "enable_all_shop_items",
                    panel.m_ToggleEnableAllShopItems)),
        Grid({.gap = 8, .columns = 2}, Commands(panel, kGrantsAndResets)),
        Row({.gap = 8},
            Term(TextField("EdtProgressInGame", "Saved run"), "saved_run").Grow().Into(panel.m_EdtProgressInGame),
            Term(SmallButton("BtnPlaySavedGame", "Resume", Tone::Confirm), "play_saved_run")
                .OnTap(panel, &UITestGame::OnClickPlaySavedGameStrings))
            .FillWidth(),
        Paragraph().Named("LbDeviceInfo").AlignLeft().Into(panel.m_DeviceInfo));
}

// Lays out the knob and the open panel as two separate parts, of which Expand and Collapse show
// one at a time. The knob gets no tap handler here, as SetUp binds it to Expand. Back starts
// hidden, to match the main layout that is shown first.
void BuildUITestGame(UITestGame& panel) {
    // UpdateLogConsole makes the console from this path, and makes none while it is empty.
    panel.m_PrefabDebugLogManager = DebugLogConsole::kTemplate;
    // Drawn 20 above the notification popups' order, so that those do not cover the knob or the
    // panel.
    Hud(panel, {.order = static_cast<int>(PopupOrder::Noti) + 20},
        View("PanelCollapse")
            .Size(88)
            .Background(ButtonSprite(Tone::Magic))
            .Add(Icon(icons::kGear, 56).Spin(-30))
            // High on the right edge, above every place where a lesson puts its text.
            .With<DragableUI>([](DragableUI& knob) { knob.RestAt({0.5f, 0.3f}); })
            .Into(panel.m_PanelCollapse),
        Panel(Row(IconButton("BtnBack", icons::kBack, Tone::Neutral)
                      .OnTap(panel, &UITestGame::OnClickShowMainPanel)
                      .Hidden()
                      .Into(panel.m_BtnBack),
                  Term(Title("Test tools"), "test_tools").Grow(),
                  IconButton("BtnCollapse", icons::kClose, Tone::Danger).OnTap(panel, &UITestGame::Collapse))
                  .FillWidth(),
              Scroll(MainLayout(panel).Into(panel.m_LayoutMain),
                     OtherLayout(TestLayoutTemplates::kGameData, panel.m_LayoutTestGameData),
                     OtherLayout(TestLayoutTemplates::kLocalNotification, panel.m_LayoutTestLocalNoti),
                     OtherLayout(TestLayoutTemplates::kAds, panel.m_LayoutTestAds)))
            .Named("PanelExpand")
            .Width(kPanelWidth)
            .FillHeight(24)
            .At(Anchor::Center)
            .Blocking()
            .Into(panel.m_PanelExpand));
}
// Ties the builder to the same path that getInstance asks for, so that the first call there can
// make the panel.
GV_TEMPLATE(UITestGame::kTemplate, BuildUITestGame);

}  // namespace
