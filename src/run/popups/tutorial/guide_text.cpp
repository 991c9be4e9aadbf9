/*
 * Shows a one-line or titled hint on a banner, through a single instance that is loaded from its
 * template when first asked for. ShowGuide restarts the banner from nothing whatever it was doing,
 * and a timed guide ends by calling ForceHideGuideText itself. m_Sequence holds the running
 * animation, so both methods kill it before they touch the banner.
 */
#include "run/popups/tutorial/guide_text.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/templates.h"
#include "foundation/singletons/singleton_object.h"
#include "run/popups/perks/ui_apply_perk_in_game.h"

namespace {

constexpr float kBannerPopSeconds = 0.15f;

void SetLabelShown(const Ref<UiLabel>& label, bool shown) {
    if (label) label->GetNode().SetActive(shown);
}

}  // namespace

GuideText* GuideText::getInstance() {
    if (const Ref<GuideText>& instance = InstanceOf<GuideText>()) return &*instance;
    const Prefab<GuideText> prefab = GameUtils::LoadPrefabUI("GuideText", kTemplate).As<GuideText>();
    if (!prefab) return nullptr;
    GuideText& made = prefab.Instantiate();
    made.GetNode().SetName("GuideText");
    return &made;
}

void GuideText::OnCreate() {
    // Only the instance that wins the claim outlives a scene change; a second copy goes with its
    // scene.
    if (ClaimInstance(*this)) GetNode().KeepAcrossScenes();
}

void GuideText::ShowGuide(const std::string& text, float duration) {
    ShowGuide(text, "", duration);
}

void GuideText::ShowGuide(const std::string& title, const std::string& msg, float duration) {
    if (const Ref<UIApplyPerkInGame>& perkBanner = InstanceOf<UIApplyPerkInGame>()) perkBanner->ForceHide();
    m_Sequence.Kill();
    SetActive(true);
    // The overload without a message arrives here with an empty one, so its text goes to
    // lbMsgSingle and the title and message labels are hidden.
    const bool single = msg.empty();
    SetLabelShown(lbMsgSingle, single);
    SetLabelShown(lbTitle, !single);
    SetLabelShown(lbMsg, !single);
    if (single && lbMsgSingle) lbMsgSingle->SetText(title);
    if (!single && lbTitle) lbTitle->SetText(title);
    if (!single && lbMsg) lbMsg->SetText(msg);
    // The title's colour, made opaque, is the one all three labels take. Without a title label the
    // last colour kept is used again.
    if (lbTitle) currentColor = lbTitle->GetColor().WithAlpha(1);
    for (const Ref<UiLabel>& label : {lbTitle, lbMsg, lbMsgSingle})
        if (label) label->SetColor(currentColor);
    if (!m_Banner) return;
    Tweens::Kill(*m_Banner);
    m_Banner->SetLocalScale(0);
    m_Sequence = Tweens::Sequence(*m_Banner).Append(Tweens::Scale(*m_Banner, 1, kBannerPopSeconds));
    // A duration of 2 runs 0.15 s in, 2 s at rest and 0.15 s out, so the banner goes off after 2.3
    // s.
    if (duration > 0)
        m_Sequence = m_Sequence.AppendInterval(duration)
                         .Append(Tweens::Scale(*m_Banner, 0, kBannerPopSeconds))
                         .AppendCallback(Bind(this, &GuideText::ForceHideGuideText));
}

void GuideText::ForceHideGuideText() {
    m_Sequence.Kill();
    if (m_Banner) Tweens::Kill(*m_Banner);
    SetActive(false);
}

namespace {

using namespace kit;

// A paper strip across the upper screen, clear of the run's bars.
void BuildGuideText(GuideText& guide) {
    Hud(guide, {.order = 620},
        Panel(Column({.gap = 4}, Title().Named("Title").Into(guide.lbTitle),
                     Paragraph().FontSize(font::kSmall).Named("Msg").Into(guide.lbMsg),
                     Title().Named("MsgSingle").Into(guide.lbMsgSingle)))
            .Named("Banner")
            .Width(560)
            .At(Anchor::Top, {0, -260})
            .Into(guide.m_Banner));
}
GV_TEMPLATE(GuideText::kTemplate, BuildGuideText);

}  // namespace
