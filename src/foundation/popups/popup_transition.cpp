/*
 * Covers the screen with an animated curtain, has the scene replaced behind it and uncovers it
 * again. LoadScene keeps its request in members because the work goes on through callbacks: the
 * end of "in" starts the load, and the end of the load starts "out" if that was asked for. One rig
 * plays both animations on one track, which is cleared before each.
 */
#include "foundation/popups/popup_transition.h"

#include "engine/animation/rig.h"
#include "engine/core/services.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/kit.h"
#include "foundation/loading/passage_ads.h"
#include "foundation/popups/popup_order.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/util/simple_log.h"
#include "platform/device.h"

namespace {

// Held as a service rather than in the popup, so that IS_FADING can answer without building one.
struct Curtain {
    bool fading = false;
};

void SetFading(bool fading) {
    Services::Get<Curtain>().fading = fading;
}

}  // namespace

bool PopupTransition::IS_FADING() {
    return Services::Get<Curtain>().fading;
}

void PopupTransition::LoadScene(std::string_view sceneName, bool autoFadeOutWhenDone, Action<> fadeOutCallback,
                                bool /*disableAds*/) {
    SimpleLog::Log("Loading Scene:", sceneName);
    // Copied into a string, because the load starts only after the closing animation, when the
    // caller's text may be gone.
    m_SceneName = sceneName;
    m_AutoFadeOutWhenDone = autoFadeOutWhenDone;
    m_FadeOutCallback = std::move(fadeOutCallback);
    FadeIn(Bind(this, &PopupTransition::StartLoad));
    if (Services::Get<Device>().IsOnline()) {
        PassageAds::Reload();
    }
}

void PopupTransition::FadeIn(Action<> callback) {
    // Off while the curtain closes, or the panel would cover the old scene before the animation
    // had played.
    m_BlackPanel->SetActive(false);
    Show();
    CoverScreen();
    animTransition->SetToSetupPose();
    Play("in", [this, callback] {
        // Set before the callback, so that whatever it starts already finds IS_FADING true.
        SetFading(true);
        m_BlackPanel->SetActive(true);
        CallIfSet(callback);
    });
}

void PopupTransition::StartLoad() {
    SimpleLog::Log("Start Load Scene", m_SceneName);
    SceneConfig::getInstance().LoadSceneAsync(m_SceneName, {}, Bind(this, [this] {
                                                  if (m_AutoFadeOutWhenDone) FadeOut(m_FadeOutCallback);
                                              }));
}

void PopupTransition::FadeOut(Action<> callback) {
    m_BlackPanel->SetActive(false);
    Play("out", [this, callback] {
        // The flag and the popup are settled before the callback runs, so a callback that loads
        // another scene does not have its new curtain hidden by this Hide.
        SetFading(false);
        Hide();
        CallIfSet(callback);
    });
}

void PopupTransition::ShowP(bool isIn, Action<> callback) {
    Play(isIn ? "in" : "out", [this, isIn, callback] {
        if (!isIn) Hide();
        CallIfSet(callback);
    });
}

void PopupTransition::CoverScreen() {
    if (!m_Curtain) return;
    const Vec2 screen = UiRect::Of(GetNode()).Size();
    // The larger ratio wins, and never less than 1: a canvas of 1200 x 1500 gives max(1, 1.5, 1) =
    // 1.5, so the drawing overflows the height rather than leaving the sides bare.
    m_Curtain->SetLocalScale(std::max({1.0f, screen.x / kCurtainSize.x, screen.y / kCurtainSize.y}));
}

void PopupTransition::Play(std::string_view animation, Action<> onComplete) {
    animTransition->ClearTracks();
    animTransition->Set(0, animation).OnComplete(Bind(this, std::move(onComplete)));
}

namespace {

using namespace kit;

void BuildPopupTransition(PopupTransition& popup) {
    Hud(popup, {.order = static_cast<int>(PopupOrder::Loading) + 50}, View("Blocker").Cover().Blocking(),
        Tinted({}, palette::kInk).Cover(-40).Named("BlackPanel").Into(popup.m_BlackPanel).Hidden(),
        Showcase(PopupTransition::kCurtainSize, 100, PopupTransition::kCurtainSize.y / 2)
            .Over(Anchor::Center)
            .Do([&popup](Node& showcase) {
                Rig& rig = showcase.FindDescendant("Stage")->AddChild("Curtain").Add<Rig>("ui/transition");
                rig.m_Clock = Clock::Real;
                popup.animTransition = rig;
                popup.m_Curtain = showcase;
            }));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Loading, 50);
    popup.GetNode().SetActive(false);
}

}  // namespace

GV_TEMPLATE("Prefabs/UI/Common/PopupTransition", BuildPopupTransition);
