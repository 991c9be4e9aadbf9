/*
 * Fills and plays the popup that reports a hero's level-up. Show takes the hero as it is now and
 * as it was, keeps what CalcStats gives for both, and Redraw turns the pair into current values
 * and gains. The flourish then starts, while the hint to continue waits for a short delay. The
 * builder at the end makes the node tree and fills the refs that the methods draw through, which
 * are tested for null before use.
 */
#include "loadout/heroes/popup_upgrade_hero_result.h"

#include <cmath>

#include "data/catalogue/heroes/hero_model.h"
#include "engine/animation/rig.h"
#include "engine/ui/ui_label.h"
#include "fmt/format.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/call_func_delay.h"
#include "rewards/slots/item_hero.h"

namespace {

// The tap that brought the popup up must not close it too.
constexpr float kTapDelay = 0.15f;

// At most three decimals, and none that are zero.
std::string Amount(double value) {
    return LocaleFormat::UpTo(value, 3);
}

// A change of zero or less hides the label, so a stat that did not rise shows no "+0" beside it.
void ShowChange(const Ref<UiLabel>& label, double change) {
    if (!label) return;
    label->GetNode().SetActive(change > 0);
    label->SetText("+" + Amount(change));
}

}  // namespace

// With either hero missing the popup stays closed. Both models must be stored before Redraw, which
// dereferences them without a test.
void PopupUpgradeHeroResult::Show(const Shared<HeroModel>& curHero, const Shared<HeroModel>& oldHero) {
    if (!curHero || !oldHero) return;
    m_CurHeroModel = curHero->CalcStats();
    m_OldHeroModel = oldHero->CalcStats();
    Redraw();
    SingletonPopup::Show();
    if (m_TapToContinue) m_TapToContinue->SetActive(false);
    CallFuncDelay::CallFunc(kTapDelay, true, Bind(this, [this] {
                                if (m_TapToContinue) m_TapToContinue->SetActive(true);
                            }));
    StartAnimation();
}

void PopupUpgradeHeroResult::Redraw() {
    if (m_ItemHero) m_ItemHero->SetHeroData(m_CurHeroModel);
    if (txtName) txtName->SetText(m_CurHeroModel->m_Name);
    if (txtAtk) txtAtk->SetText(Amount(m_CurHeroModel->m_DmgShow));
    // Clamped at zero, so a fall counts as no gain: 120.5 after 110.25 shows "+10.25", while 100
    // after 110 gives 0 and hides the label.
    ShowChange(txtAtkChange, std::max(0.0, double{m_CurHeroModel->m_DmgShow} - m_OldHeroModel->m_DmgShow));
    // Health is cut to a whole number before the subtraction, so the gain agrees with the totals
    // on show: from 100.6 to 102.4 reads 102 and "+2", not "+1.8".
    const auto hp = [](const HeroModel& hero) { return static_cast<int64_t>(hero.m_HP); };
    if (txtHp) txtHp->SetText(Amount(static_cast<double>(hp(*m_CurHeroModel))));
    ShowChange(txtHpChange, static_cast<double>(std::max<int64_t>(hp(*m_CurHeroModel) - hp(*m_OldHeroModel), 0)));
}

// The setup pose comes first because the same rig plays again at each showing and could keep the
// pose it stopped in. The idle clip is queued, not played, so it follows the level-up clip instead
// of cutting it off.
void PopupUpgradeHeroResult::StartAnimation() {
    if (!m_Anim) return;
    m_Anim->SetToSetupPose();
    m_Anim->Play("hero_levelup");
    m_Anim->Queue(0, "hero_levelup_idle", true);
}

namespace {

using namespace kit;

void BuildPopupUpgradeHeroResult(PopupUpgradeHeroResult& popup) {
    Dialog(popup,
           {.order = static_cast<int>(PopupOrder::Noti),
            .gap = 12,
            .onTapOutside = Bind(&popup, &PopupUpgradeHeroResult::Hide)},
           Heading("LEVEL UP!").Localized("hero_level_up_title", LanguageCategory::Hero, true),
           Stack(Showcase({300, 300}, 110, 150).Do([&popup](Node& show) {
               Rig& flourish = show.Child(0).AddChild("Flourish").Add<Rig>("UI/HeroLevelUp");
               // Runs on real time, so the flourish does not depend on the speed of the game
               // clock.
               flourish.m_Clock = Clock::Real;
               popup.m_Anim = flourish;
           }),
                 View::FromTemplate(ItemHero::kTemplate).Named("ItemHeroResult").Into(popup.m_ItemHero))
               .Size(300, 300),
           Title().Outlined().Named("TxtName").Into(popup.txtName),
           Row({.gap = 10}, Price(icons::kSword, "0").Named("TxtAtk").Into(popup.txtAtk, "Label"),
               Text("+0").Outlined().TextColor(palette::kGood).Named("TxtAtkChange").Into(popup.txtAtkChange)),
           Row({.gap = 10}, Price(icons::kHeart, "0").Named("TxtHp").Into(popup.txtHp, "Label"),
               Text("+0").Outlined().TextColor(palette::kGood).Named("TxtHpChange").Into(popup.txtHpChange)),
           Caption("Tap to continue")
               .Localized("tap_to_continue", LanguageCategory::Tutorial)
               .Named("TapToContinue")
               .Into(popup.m_TapToContinue),
           Button("BtnOk", "OK", Tone::Confirm)
               .OnTap(popup, &PopupUpgradeHeroResult::Hide)
               .With<Utils::BackButton>()
               .With<Utils::EnterButton>());
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Noti);
}

}  // namespace

// Registers the builder under the same path that getInstance asks for; the two share kTemplate so
// they cannot drift apart.
GV_TEMPLATE(PopupUpgradeHeroResult::kTemplate, BuildPopupUpgradeHeroResult);
