/*
 * Presents a newly opened feature and stores its unlock at the end. Show marks the popup as
 * waiting, fills it in and plays the burst; OnUnlockFinish lights the icon and lets the tap
 * through; MoveIconFeature flies the icon to its button; OnIconFeatureMoveFinish stores the
 * unlock, closes the popup and schedules FollowUp. FollowUp starts the feature's tutorial or asks
 * the home for the next feature. IS_WAITING_UNLOCK stays true from Show until FollowUp, past the
 * life of the popup itself, so each way out of FollowUp has to clear it.
 */
#include "home/features/popup_unlock_new_feature.h"

#include "data/config/db_tutorial.h"
#include "data/config/tutorials.h"
#include "engine/animation/rig.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/images.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/back_button.h"
#include "foundation/singletons/template_instance.h"
#include "foundation/sound/sound_config.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/scene_utils.h"
#include "foundation/widgets/anim_show_ui.h"
#include "home/features/game_features_utils.h"
#include "home/scene/scene_home.h"
#include "home/tutorial/tutorial_trigger.h"
#include "rewards/season/season_event_art.h"
#include "shop/tab/ui_shop.h"

using namespace kit;

namespace {

constexpr float kFollowUpSeconds = 0.25f;
constexpr Color kUnlit{0.5f, 0.5f, 0.5f, 1};

std::string UnlockEvent(GameFeature feature, std::string_view step) {
    return fmt::format("unlock_feature_{}_{}", EnumName(feature), step);
}

// The tutorial is looked up by the feature's enum name. A feature without a tutorial, or whose
// tutorial has no data, gets the full celebration.
bool SkipsCelebration(GameFeature feature) {
    const Shared<DBTutorial> tutorial = DBHelper::GetTutorialByNameCode(EnumName(feature));
    return tutorial && tutorial->data && tutorial->data->action_only > 0;
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// After the flight: the next feature, or the feature's tutorial.
void FollowUp(GameFeature feature) {
    SceneHome* home = SceneHome::instance();
    // The home can be gone by the time the delay ends. The flag is static and outlives the scene,
    // so it is cleared here too; otherwise it would stay set with nothing left to present.
    if (!home) {
        PopupUnlockNewFeature::IS_WAITING_UNLOCK = false;
        return;
    }
    // The feature's tutorial takes over from here; the next feature waits until it closes.
    if (home->PopupShowCount() < 1 && TutorialTrigger::Trigger("unlock_feature_" + std::string(EnumName(feature)))) {
        home->CheckChapterChest();
        home->CheckNotiFeatures();
        PopupUnlockNewFeature::IS_WAITING_UNLOCK = false;
        return;
    }
    // The refresh runs while the flag still holds, so that only the check below presents the next feature.
    home->CheckGameFeaturesStatus();
    PopupUnlockNewFeature::IS_WAITING_UNLOCK = false;
    home->CheckNewFeaturesUnlock();
}

}  // namespace

PopupUnlockNewFeature& PopupUnlockNewFeature::getInstance() {
    return InstanceFromTemplate<PopupUnlockNewFeature>(kTemplate, "PopupUnlockNewFeature");
}

void PopupUnlockNewFeature::OnCreate() {
    // Only the popup that wins the claim as the single instance is kept when scenes change.
    if (ClaimInstance(*this)) GetNode().KeepAcrossScenes();
}

void PopupUnlockNewFeature::Show(GameFeature gameFeature) {
    if (SceneHome* home = SceneHome::instance()) {
        home->OnShowPopup(GetNode());
        // Remembers that the home was told of this popup, so that Hide reports it closed only in
        // that case.
        m_Counted = true;
    }
    IS_WAITING_UNLOCK = true;
    m_GameFeature = gameFeature;
    // Such a feature goes straight to the end step: its unlock is stored and the follow-up runs,
    // without burst or tap. The flag and m_GameFeature are set above because that step and
    // FollowUp depend on them.
    if (SkipsCelebration(gameFeature)) {
        OnIconFeatureMoveFinish();
        TKGameLog::LogEvent(UnlockEvent(gameFeature, "show"));
        return;
    }
    SetActive(true);
    UpdateUI();
    m_CanTap = false;
    SetShown(m_Title, false);
    SetShown(m_LbTapToContinue, false);
    if (m_LbFeatureName) m_LbFeatureName->GetNode().SetActive(false);
    if (m_AnimUnlock && m_AnimUnlock->HasAnimation(kAnimation)) {
        m_AnimUnlock->GetNode().SetActive(true);
        m_AnimUnlock->Play(kAnimation).OnComplete(Bind(this, &PopupUnlockNewFeature::OnUnlockFinish));
    } else {
        // Without its burst the popup can still be tapped away.
        Invoke("UnlockFinish", 0, Bind(this, &PopupUnlockNewFeature::OnUnlockFinish));
    }
    if (m_ImgIconFeature) m_ImgIconFeature->SetColor(kUnlit);
    if (m_ImgSeasonEventToken) m_ImgSeasonEventToken->SetColor(kUnlit);
    if (m_ListAnim.empty()) m_ListAnim = GetNode().GetAllInChildren<AnimShowUI>(Inactive::Include);
    SoundConfig::getInstance().PlaySoundOpenShopChest();
    TKGameLog::LogEvent(UnlockEvent(gameFeature, "show"));
}

void PopupUnlockNewFeature::UpdateUI() {
    if (m_LbFeatureName) m_LbFeatureName->SetText(GameFeaturesUtils::GetFeatureName(m_GameFeature));
    const bool season = m_GameFeature == GameFeature::SeasonEvent;
    SetShown(m_ImgEventToken, season);
    if (!m_ImgIconFeature) return;
    // Only the image is switched off, not its node: the season token is a child of the icon, so
    // hiding the node would hide the token with it.
    m_ImgIconFeature->SetEnabled(!season);
    const std::string path = GameFeaturesUtils::GetFeatureImage(m_GameFeature);
    // The sprite's name is the last part of the path: "Images/GameFeatureIcon/icFeature_Patrol"
    // gives "icFeature_Patrol". A path without a slash is used whole, since npos + 1 wraps to 0.
    m_ImgIconFeature->SetSprite(GameUtils::LoadImage(path.substr(path.rfind('/') + 1), path));
}

void PopupUnlockNewFeature::OnUnlockFinish() {
    SetShown(m_LbTapToContinue, true);
    if (m_ImgIconFeature) m_ImgIconFeature->SetColor(Color::White());
    if (m_ImgSeasonEventToken) m_ImgSeasonEventToken->SetColor(Color::White());
    // The shop gains its alchemy section, and rebuilds every section when it next shows.
    if (m_GameFeature == GameFeature::Alchemy) UIShop::forceUpdateShop = true;
    SetShown(m_Title, true);
    if (m_LbFeatureName) m_LbFeatureName->GetNode().SetActive(true);
    for (const Ref<AnimShowUI>& anim : m_ListAnim)
        if (anim) anim->StartAnim(true);
    // The rays go on turning while the player reads.
    if (m_AnimUnlock && m_AnimUnlock->HasAnimation("idle")) m_AnimUnlock->Set(0, "idle", true);
    m_CanTap = true;
}

void PopupUnlockNewFeature::MoveIconFeature() {
    // Taps during the burst are ignored, and so is a second tap during the flight, which would
    // otherwise start the move again and finish the unlock twice.
    if (!m_CanTap) return;
    m_CanTap = false;
    SetShown(m_Title, false);
    SetShown(m_LbTapToContinue, false);
    if (m_LbFeatureName) m_LbFeatureName->GetNode().SetActive(false);
    if (m_AnimUnlock) m_AnimUnlock->GetNode().SetActive(false);
    const SceneHome* home = SceneHome::instance();
    const Ref<Node> target = home ? home->FeatureButton(m_GameFeature) : Ref<Node>{};
    // With no home, no button for the feature or no icon there is nowhere to fly, yet the unlock
    // must still be stored, so the end step runs at once.
    if (!target || !m_ImgIconFeature) return OnIconFeatureMoveFinish();
    // The icon leaves the popup's layout and travels in its own parent's terms to the button, taking its size.
    UiRect& icon = UiRect::Of(m_ImgIconFeature->GetNode());
    // A layout that still placed the icon would pull it back while the tween moves it.
    icon.SetIgnoresLayout(true);
    const Vec2 offset = MyUtils::GetTargetTransform(icon.GetNode(), *target) * icon.GetNode().LocalScale();
    Tweens::To(
        icon, [&icon] { return icon.SizeDelta(); }, [&icon](Vec2 size) { icon.SetSize(size); },
        UiRect::Of(*target).Size(), kResizeSeconds);
    // The end of the flight, not of the resize, finishes the popup. The flight takes 0.5 seconds
    // and the resize 1 second, so changing either constant changes how far the icon has shrunk or
    // grown when it disappears.
    Tweens::MoveAnchored(icon, icon.AnchoredPosition() + offset, kFlightSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete(Bind(this, &PopupUnlockNewFeature::OnIconFeatureMoveFinish));
}

void PopupUnlockNewFeature::OnIconFeatureMoveFinish() {
    // The flag is stored before the home refreshes below, so that the refresh already finds the
    // feature open. Until this line nothing is stored, and a celebration cut short leaves the
    // feature among the new ones to present.
    GameFeaturesUtils::SetUnlockFeature(m_GameFeature);
    TKGameLog::LogEvent(UnlockEvent(m_GameFeature, "finish"));
    Hide();
    if (SceneHome* home = SceneHome::instance()) home->CheckGameFeaturesUnlockStatus();
    // The feature is captured by value because the popup is destroyed before the delay ends.
    CallFuncDelay::CallFunc(kFollowUpSeconds, true, [feature = m_GameFeature] { FollowUp(feature); });
}

void PopupUnlockNewFeature::Hide() {
    SetActive(false);
    // Clearing m_Counted while reading it means that a second call cannot report the popup closed
    // twice.
    if (std::exchange(m_Counted, false))
        if (SceneHome* home = SceneHome::instance()) home->OnHidePopup(GetNode(), false);
    // The shared instance is emptied only if it is this popup, so that a newer one is not
    // forgotten. After that, getInstance no longer finds this node, which is about to be
    // destroyed.
    if (InstanceOf<PopupUnlockNewFeature>().Get() == this) InstanceOf<PopupUnlockNewFeature>() = {};
    GetNode().Destroy();
}

namespace {

// A burst of light behind the icon, the feature's name on a ribbon, and the hint to tap, over the dimmed home.
constexpr float kBurst = 420;

// Builds the node tree and fills the popup's references. The burst starts inactive and Show turns
// it on. The season token sits inside the icon, so it flies along with it; both token references
// lead to the same node, one for showing it and one for tinting it.
void BuildPopupUnlockNewFeature(PopupUnlockNewFeature& popup) {
    Reveal(popup, {.order = 700},
           Stack(Showcase({kBurst, kBurst}, kBurst / 2.56f, kBurst / 2).Named("AnimUnlock").Do([&popup](Node& show) {
               Rig& burst = show.Child(0).AddChild("Burst").Add<Rig>("UI/UnlockFeature");
               popup.m_AnimUnlock = burst;
               burst.GetNode().SetActive(false);
           }),
                 Icon({}, 180)
                     .Named("IconFeature")
                     .Into(popup.m_ImgIconFeature)
                     .Add(Icon(SeasonEventToken::kFolder + std::string("summer"), 150)
                              .With<SeasonEventToken>()
                              .Named("EventToken")
                              .Into(popup.m_ImgSeasonEventToken)
                              .Into(popup.m_ImgEventToken)
                              .Hidden())),
           Ribbon("New feature!")
               .Localized("new_feature", LanguageCategory::Tutorial)
               .Named("Title")
               .Into(popup.m_Title)
               .With<AnimShowUI>(),
           Title().Outlined().Named("FeatureName").Into(popup.m_LbFeatureName),
           Caption("Tap to continue")
               .Outlined()
               .Localized("tap_to_continue", LanguageCategory::Tutorial)
               .Pulse()
               .Named("TapToContinue")
               .Into(popup.m_LbTapToContinue),
           View("TapArea")
               .Cover()
               .Blocking()
               .OnTap(popup, &PopupUnlockNewFeature::MoveIconFeature)
               .With<Utils::EnterButton>()
               .With<Utils::BackButton>());
}
GV_TEMPLATE(PopupUnlockNewFeature::kTemplate, BuildPopupUnlockNewFeature);

}  // namespace
