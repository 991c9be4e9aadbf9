/*
 * Covers a change of scene: LoadScene shows the root, waits, starts the asynchronous load, passes
 * its progress to the bar and, if asked, hides the root after a second wait. Both waits go through
 * the one handle m_Pending. The builder at the end makes the node tree and fills the references
 * that the methods use, so a screen has to come from its template.
 */
#include "foundation/loading/screen_loading.h"

#include "foundation/loading/passage_ads.h"
#include "foundation/loading/splash_loader.h"
#include "foundation/loading/splash_title.h"

#include "engine/animation/rig.h"
#include "engine/core/services.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "foundation/effects/auto_loop_anim.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/util/platform_utils.h"

namespace {

constexpr float kShowSeconds = 1.75f;
constexpr float kHideSeconds = 0.5f;
constexpr float kHideWithBannerSeconds = 1.5f;
constexpr float kLastShownProgress = 0.95f;

// Kept in Services and not in the component, so the flag can be read and written without creating
// the screen.
struct LoadingPicture {
    bool showing = false;
};

}  // namespace

ScreenLoading& ScreenLoading::getInstance() {
    Ref<ScreenLoading>& instance = InstanceOf<ScreenLoading>();
    // Nothing is assigned here: OnCreate claims the slot while the template is instantiated.
    // `instance` refers to that slot, so the return below sees the claimed screen, where a copy
    // would still be empty.
    if (!instance) Prefab<ScreenLoading>::Load(kTemplate).Instantiate().GetNode().SetName("ScreenLoading");
    return *instance;
}

bool ScreenLoading::IsUp() {
    // Only looks at the slot and never creates the screen; before the first getInstance the answer
    // is false.
    const Ref<ScreenLoading>& instance = InstanceOf<ScreenLoading>();
    return instance && instance->IsShowing();
}

bool& ScreenLoading::IS_SHOWING_LOADING_IMG() {
    return Services::Get<LoadingPicture>().showing;
}

void ScreenLoading::OnCreate() {
    if (ClaimInstance(*this)) GetNode().KeepAcrossScenes();
}

void ScreenLoading::LoadScene(const std::string& sceneName, bool autoHideLoading, bool /*disableAds*/) {
    // Stored now but read by StartLoad after the wait, so the name set last is the one that loads.
    m_SceneName = sceneName;
    m_SplashLoader->UpdateUI();
    AnimShow(true);
    // The wait starts as the picture appears, so the load begins about 1.75 s later, however fast
    // the scene could load.
    RestartRoutine(m_Pending, LoadAfter(kShowSeconds, autoHideLoading));
    if (MyUtils::CheckInternet()) {
        PassageAds::Reload();
    }
}

void ScreenLoading::AnimShow(bool showLoadingImg) {
    // A hide still on its way would take the new showing with it.
    Tweens::Kill(*this);
    // The member decides later how AnimHide closes the screen. The shared flag is for the other
    // scenes, and Close clears that one alone.
    m_ShowLoadingImg = showLoadingImg;
    IS_SHOWING_LOADING_IMG() = showLoadingImg;
    // Until the load starts there is nothing to fill: an empty bar would only say that nothing moves.
    m_PrgBar->SetFillAmount(0);
    ShowBar(false);
    m_Root->SetActive(true);
    m_PanelLoadingImg->SetActive(showLoadingImg);
    autoLoopAnim->PlayAnim();
}

void ScreenLoading::UpdateProgress(float value) {
    m_PrgBar->SetFillAmount(value);
    ShowBar(value <= kLastShownProgress);
}

void ScreenLoading::ShowBar(bool show) {
    // The fill's frame goes with it.
    Node& bar = m_PrgBar->GetNode().Parent() ? *m_PrgBar->GetNode().Parent() : m_PrgBar->GetNode();
    bar.SetActive(show);
}

void ScreenLoading::StartLoad(bool autoHideLoading) {
    // AnimShow left the bar hidden; a progress of 0 is below 0.95, so this call brings it back,
    // empty.
    UpdateProgress(0);
    // The load can outlast the screen, so each callback holds a Ref and tests it before use.
    SceneConfig::getInstance().LoadSceneAsync(
        m_SceneName,
        [self = Ref<ScreenLoading>(*this)](float progress) {
            if (self) self->UpdateProgress(progress);
        },
        [self = Ref<ScreenLoading>(*this), autoHideLoading] {
            if (self) self->OnLoaded(autoHideLoading);
        });
}

void ScreenLoading::OnLoaded(bool autoHideLoading) {
    // Counted from the end of the load: 1.5 s with a banner, otherwise 0.5 s. Without
    // autoHideLoading no hide is planned, and the screen stays up until AnimHide is called from
    // elsewhere.
    if (autoHideLoading) RestartRoutine(m_Pending, HideAfter(m_ShowBanner ? kHideWithBannerSeconds : kHideSeconds));
}

void ScreenLoading::AnimHide() {
    if (!m_Root->IsActive()) return;
    if (m_ShowLoadingImg) return Close();
    // Without its picture it goes on the next step of the tweens.
    Tweens::Sequence(*this).AppendCallback([this] { Close(); }).InRealTime();
}

void ScreenLoading::Close() {
    m_Root->SetActive(false);
    IS_SHOWING_LOADING_IMG() = false;
}

bool ScreenLoading::IsShowing() const {
    return m_Root->IsActive();
}

Routine ScreenLoading::LoadAfter(float seconds, bool autoHideLoading) {
    // Real time, so a game clock that is paused or slowed does not hold up the load.
    co_await RealSeconds(seconds);
    StartLoad(autoHideLoading);
}

Routine ScreenLoading::HideAfter(float seconds) {
    co_await RealSeconds(seconds);
    // Goes through AnimHide and not straight to Close, so a screen that was hidden during the wait
    // is left alone.
    AnimHide();
}

namespace {

using namespace kit;

constexpr float kRunnerSize = 96;

// A knight who jumps in and then runs on the spot, while the game loads.
View Runner(Ref<AutoLoopAnim>& loop) {
    // `loop` is the screen's own autoLoopAnim, filled when the stage is built; AnimShow then calls
    // PlayAnim on it at each show. The zoom follows the size: 96 * 0.8 = 76.8.
    return Showcase({kRunnerSize, kRunnerSize}, kRunnerSize * 0.8f, 6).Named("Runner").Do([&loop](Node& stage) {
        Rig& rig = stage.Child(0).AddChild("Knight").Add<Rig>("Heroes/Knight", "idle");
        // Scenes load under a paused clock too.
        rig.m_Clock = Clock::Real;
        loop = stage.Add<AutoLoopAnim>();
        loop->skeletonGraphic = rig;
        loop->anim_start = "appear";
        loop->anim_loop = "run";
    });
}

// The dusk of the splash under a darkening veil, and the bar low down, where the splash has its own, with a knight
// running above it.
void BuildScreenLoading(ScreenLoading& screen) {
    Hud(screen, {.order = static_cast<int>(PopupOrder::Loading) - 10},
        View("Root")
            .Cover()
            .Blocking()
            .Into(screen.m_Root)
            .Add(Image("UI/Splash/splash")
                     .Cover()
                     .With<UiImage>(CoverLikeTheSplash)
                     .Named("PanelLoadingImg")
                     .Into(screen.m_PanelLoadingImg)
                     .Add(SplashTitle(screen.m_ImgLogo)),
                 Column({.gap = 12}, Runner(screen.autoLoopAnim),
                        Bar(Tone::Reward, 0).Height(30).FillWidth(40).Named("PrgBar").Into(screen.m_PrgBar),
                        Caption("Loading").Localized("Loading", LanguageCategory::Common).Outlined().Named("LbLoading"))
                     .FillWidth(40)
                     .At(Anchor::Bottom, {0, 80})));
    // Added after the tree, because Into must have filled the picture and logo references before
    // they are copied to the loader.
    screen.m_SplashLoader = screen.GetNode().Add<SplashLoader>();
    screen.m_SplashLoader->imgSplash = screen.m_PanelLoadingImg;
    screen.m_SplashLoader->imgLogo = screen.m_ImgLogo;
    // Built hidden, so IsUp stays false until the first AnimShow.
    screen.m_Root->SetActive(false);
}

}  // namespace

// Ties the builder to the path that getInstance loads.
GV_TEMPLATE(ScreenLoading::kTemplate, BuildScreenLoading);
