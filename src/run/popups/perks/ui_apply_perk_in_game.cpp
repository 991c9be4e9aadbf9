/*
 * Shows a short banner with a perk's picture over the run, using one instance that is kept across
 * scenes. Show stores the perk, fills in the picture and starts the banner's sequence, whose end
 * calls ForceHide. A new Show cuts off the one before it, so perks granted in quick succession
 * replace each other instead of queuing.
 */
#include "run/popups/perks/ui_apply_perk_in_game.h"

#include "data/catalogue/perks/perk_model.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/images.h"
#include "foundation/loaders/templates.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/widgets/anim_show_ui.h"
#include "run/popups/perks/applied_banner.h"

UIApplyPerkInGame& UIApplyPerkInGame::getInstance() {
    if (const Ref<UIApplyPerkInGame>& instance = InstanceOf<UIApplyPerkInGame>()) return *instance;
    UIApplyPerkInGame& made =
        GameUtils::LoadPrefabUI("UIApplyPerkInGame", kTemplate).As<UIApplyPerkInGame>().Instantiate();
    made.GetNode().SetName("UIApplyPerkInGame");
    return made;
}

void UIApplyPerkInGame::OnCreate() {
    // Only the object that wins the claim is kept across scenes.
    if (ClaimInstance(*this)) GetNode().KeepAcrossScenes();
}

void UIApplyPerkInGame::Show(const Shared<PerkModel>& perk, float duration) {
    m_PerkData = perk;
    // Without this, the end of the previous sequence could hide the banner that is being shown
    // now.
    m_Sequence.Kill();
    SetActive(true);
    lbMsg->GetNode().SetActive(true);
    lbTitle->GetNode().SetActive(true);
    UpdateUI();
    // The animations are gathered on the first Show only, inactive ones included, and the list is
    // reused afterwards.
    if (!std::exchange(m_AnimsCollected, true)) m_ListAnim = m_Banner->GetAllInChildren<AnimShowUI>(Inactive::Include);
    currentColor = lbTitle->GetColor().WithAlpha(0);
    m_Sequence =
        PlayAppliedBanner(*m_Banner, *lbTitle, *lbMsg, m_ListAnim, duration, Bind(this, [this] { ForceHide(); }));
}

// Without a perk, or when no picture is found for its name code, the previous picture and scale
// stay as they are.
void UIApplyPerkInGame::UpdateUI() {
    if (!m_PerkData) return;
    const Sprite picture = GameUtils::LoadImgPerk(m_PerkData->m_NameCode);
    if (!picture) return;
    m_ImgPerk->SetSprite(picture);
    m_Banner->SetLocalScale(1);
}

void UIApplyPerkInGame::ForceHide() {
    m_Sequence.Kill();
    Tweens::Kill(*m_Banner);
    SetActive(false);
}

namespace {

using namespace kit;

// Show and UpdateUI use the banner, both labels and the picture without null checks, so each of
// those fields must be bound here.
void BuildUIApplyPerkInGame(UIApplyPerkInGame& banner) {
    Hud(banner, {.order = 600},
        Panel(Row({.gap = 16}, Slot(Tone::Reward).Size(96).Into(banner.m_ImgPerk),
                  Column({.gap = 4, .align = UiAlign::Start},
                         Title("Perk gained!")
                             .Named("Title")
                             .Localized("perk_gained", LanguageCategory::Perk)
                             .Into(banner.lbTitle),
                         Text("It is yours for this run")
                             .Named("Msg")
                             .FontSize(font::kSmall)
                             .Localized("perk_gained_msg", LanguageCategory::Perk)
                             .Into(banner.lbMsg))))
            .Named("Banner")
            .Width(520)
            .At(Anchor::Top, {0, -180})
            .Into(banner.m_Banner));
}
GV_TEMPLATE(UIApplyPerkInGame::kTemplate, BuildUIApplyPerkInGame);

}  // namespace
