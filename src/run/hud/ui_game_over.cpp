/*
 * Runs the game-over panel in two phases. Show wakes the panel with the text alone and starts
 * RevealActions, which after a wait swaps the text for the column of buttons. Button handlers
 * close the panel through Hide, and two of them also log the screen change and load another scene.
 * The panel is a single instance kept across scenes, so it does not vanish with the run's scene
 * and has to be hidden explicitly.
 */
#include "run/hud/ui_game_over.h"

#include "engine/async/waits.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/singletons/singleton_object.h"

namespace {

constexpr float kTextSeconds = 0.5f;
constexpr float kPopFrom = 3;
constexpr float kPopSeconds = 0.1f;
constexpr const char* kFromScreen = "StoryMode";

}  // namespace

UIGameOver& UIGameOver::getInstance() {
    if (const Ref<UIGameOver> live = InstanceOf<UIGameOver>()) return *live;
    return Prefab<UIGameOver>::Load(kTemplate).Instantiate();
}

void UIGameOver::OnCreate() {
    // A duplicate stops here, so it never gets the name or outlives its scene.
    if (!ClaimInstance(*this)) return;
    GetNode().SetName("UIGameOver");
    GetNode().KeepAcrossScenes();
}

void UIGameOver::Show() {
    GetNode().SetActive(true);
    // An earlier showing ends with the buttons on and the text off, so both are put back before
    // the reveal starts.
    if (layoutAction) layoutAction->SetActive(false);
    if (txtGameOver) txtGameOver->GetNode().SetActive(true);
    // A second Show during the wait starts the half second afresh instead of leaving two reveals
    // running.
    RestartRoutine(m_Revealing, RevealActions());
}

Routine UIGameOver::RevealActions() {
    co_await RealSeconds(kTextSeconds);
    if (layoutAction) {
        layoutAction->SetActive(true);
        // The scale is set before the tween starts, so the column shrinks from 3 to 1 and comes to
        // rest about 0.6 s after Show.
        layoutAction->SetLocalScale(kPopFrom);
        Tweens::Scale(*layoutAction, 1, kPopSeconds).InRealTime();
    }
    if (txtGameOver) txtGameOver->GetNode().SetActive(false);
}

void UIGameOver::Hide() {
    // Closing within the first half second must also drop the pending reveal, or it could still
    // switch the buttons on behind a closed panel.
    StopRoutine(m_Revealing);
    GetNode().SetActive(false);
}

void UIGameOver::OnClickHome() {
    TKGameLog::LogScreen(SceneConfig::SCENE_HOME, kFromScreen);
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_HOME, true, false);
    Hide();
}

void UIGameOver::LevelUpHero() {
    Hide();
    TKGameLog::LogScreen(SceneConfig::SCENE_EQUIPMENT, kFromScreen);
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_EQUIPMENT, true, false);
}

void UIGameOver::OnClickReplay() {
    Hide();
}
void UIGameOver::GetBetterGear() {
    Hide();
}
void UIGameOver::Crafting() {
    Hide();
}

namespace {

// A dark sheet over the run, with the stamp in the middle and the buttons in a row under it.
void BuildUIGameOver(UIGameOver& panel) {
    using namespace kit;
    // Order 450 stands far above the 30 that the wave and fight banners use, so the panel covers
    // them.
    Hud(panel, {.order = 450}, Tinted({}, palette::kInk.WithAlpha(0.72f)).Cover(-40).Blocking().Named("Backdrop"),
        Text("GAME OVER")
            .Localized("game_over", LanguageCategory::Common, true)
            .FontSize(font::kHuge * 1.5f)
            .Outlined()
            .Tint(palette::kBad)
            .Named("TxtGameOver")
            .Over(Anchor::Center)
            .Into(panel.txtGameOver),
        Column({.gap = 24},
               Button("BtnHome", "Home", Tone::Neutral)
                   .Localized("home", LanguageCategory::Common)
                   .OnTap(panel, &UIGameOver::OnClickHome)
                   .Into(panel.m_BtnHome),
               Button("BtnLevelUp", "Level up hero", Tone::Reward)
                   .Localized("level_up_hero", LanguageCategory::Common)
                   .OnTap(panel, &UIGameOver::LevelUpHero),
               Button("BtnCraft", "Craft gear", Tone::Info)
                   .Localized("craft_gear", LanguageCategory::Common)
                   .OnTap(panel, &UIGameOver::Crafting)
                   .Into(panel.btnCraft),
               Button("BtnReplay", "Replay", Tone::Confirm)
                   .Localized("replay", LanguageCategory::Common)
                   .OnTap(panel, &UIGameOver::OnClickReplay)
                   .Into(panel.m_BtnReplay))
            .Named("LayoutAction")
            .Width(360)
            .Over(Anchor::Center)
            .Into(panel.layoutAction));
    panel.GetNode().SetActive(false);
}

}  // namespace

GV_TEMPLATE(UIGameOver::kTemplate, BuildUIGameOver);
