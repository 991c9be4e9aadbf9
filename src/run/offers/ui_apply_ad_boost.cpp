/*
 * Puts a short banner over the run that names a granted boost, and takes it down again. One banner
 * serves the whole game: getInstance returns the claimed one or builds it from the template
 * registered at the end of the file, whose builder binds the labels, the picture and the panel
 * that Show then fills. Show starts the animation and hands it ForceHide as its closing step, so
 * m_Sequence is the state that both share.
 */
#include "run/offers/ui_apply_ad_boost.h"

#include "data/ad_rewards/db_ad_boost.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/templates.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/text/language_utils.h"
#include "foundation/widgets/anim_show_ui.h"
#include "run/offers/item_ad_boost.h"
#include "run/popups/perks/applied_banner.h"

UIApplyAdBoost& UIApplyAdBoost::getInstance() {
    if (const Ref<UIApplyAdBoost>& instance = InstanceOf<UIApplyAdBoost>()) return *instance;
    UIApplyAdBoost& made = GameUtils::LoadPrefabUI("UIApplyAdBoost", kTemplate).As<UIApplyAdBoost>().Instantiate();
    made.GetNode().SetName("UIApplyAdBoost");
    return made;
}

void UIApplyAdBoost::OnCreate() {
    if (ClaimInstance(*this)) GetNode().KeepAcrossScenes();
}

void UIApplyAdBoost::Show(const Shared<DBAdBoost>& boost, int worldIndex, float duration) {
    m_AdBoost = boost;
    m_WorldIndex = worldIndex;
    // An earlier show may still be running; dropping it first keeps its closing callback from
    // hiding the banner that is about to appear.
    m_Sequence.Kill();
    SetActive(true);
    lbMsg->GetNode().SetActive(true);
    lbTitle->GetNode().SetActive(true);
    if (boost) {
        const std::string name =
            LanguageUtils::GetLocalizeString(boost->name_code, boost->name_code, LanguageCategory::Default);
        lbMsg->SetText(fmt::format("{0} +{1}", name, boost->GetValue(worldIndex)));
        lbTitle->SetText(fmt::format("{0} {1}", name,
                                     LanguageUtils::GetLocalizeString("increase", "up", LanguageCategory::Default)));
        if (const Sprite picture = LoadAdBoostImage(*boost)) m_ImgAdBoost->SetSprite(picture);
    }
    // The children are gathered on the first show and reused later; inactive ones count too, so a
    // part that starts hidden is still in the list.
    if (!std::exchange(m_AnimsCollected, true)) m_ListAnim = m_Banner->GetAllInChildren<AnimShowUI>(Inactive::Include);
    currentColor = lbTitle->GetColor().WithAlpha(0);
    m_Sequence =
        PlayAppliedBanner(*m_Banner, *lbTitle, *lbMsg, m_ListAnim, duration, Bind(this, [this] { ForceHide(); }));
}

void UIApplyAdBoost::ForceHide() {
    m_Sequence.Kill();
    Tweens::Kill(*m_Banner);
    SetActive(false);
}

namespace {

using namespace kit;

void BuildUIApplyAdBoost(UIApplyAdBoost& banner) {
    Hud(banner, {.order = 600},
        Panel(Row({.gap = 16}, Slot(Tone::Info).Size(96).Into(banner.m_ImgAdBoost),
                  Column({.gap = 4, .align = UiAlign::Start}, Title().Named("Title").Into(banner.lbTitle),
                         Text().Named("Msg").FontSize(font::kSmall).Into(banner.lbMsg))))
            .Named("Banner")
            .Width(520)
            .At(Anchor::Top, {0, -180})
            .Into(banner.m_Banner));
}
GV_TEMPLATE(UIApplyAdBoost::kTemplate, BuildUIApplyAdBoost);

}  // namespace
