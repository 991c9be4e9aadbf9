/*
 * Shows a talent just raised and lets a tap close it. Show keeps the owned row, has Fill write the
 * labels from the catalogue, then hides the tap hint, schedules its return and starts the pop-in
 * of the parts. A tap on the covering area goes to Hide, which removes the popup as well. The
 * builder at the end connects the nodes to the public refs, and Show and Fill test each ref before
 * they use it.
 */
#include "home/talents/popup_upgrade_talent.h"

#include "data/catalogue/talents/talents.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/widgets/anim_show_ui.h"
#include "home/talents/item_upgrade.h"
#include "home/talents/talent_texts.h"

namespace {

// The hint's delay does not hold back the tap itself: the tap area works from the start.
constexpr float kTapHintSeconds = 1.5f;

}  // namespace

// The row must not be null, because Fill dereferences it unchecked; SceneUpgrade::Collect tests
// its row before it calls this.
void PopupUpgradeTalent::Show(Shared<DBPlayerUpgrade> upgrade) {
    SingletonPopup::Show();
    m_UpgradeConfig = std::move(upgrade);
    Fill();
    if (m_TapToContinue) m_TapToContinue->SetActive(false);
    // Bound to the popup, so a hint still due when a tap has removed the popup comes to nothing.
    CallFuncDelay::CallFunc(kTapHintSeconds, true, Bind(this, &PopupUpgradeTalent::ShowTapToContinue));
    // The parts pop in on the game's clock.
    for (const Ref<AnimShowUI>& part : GetNode().GetAllInChildren<AnimShowUI>()) part->StartAnim(false);
}

void PopupUpgradeTalent::ShowTapToContinue() {
    if (m_TapToContinue) m_TapToContinue->SetActive(true);
}

void PopupUpgradeTalent::Fill() {
    const DBPlayerUpgrade& owned = *m_UpgradeConfig;
    const std::string& code = owned.upgrade_name;
    if (m_Item) m_Item->SetUpgrade(m_UpgradeConfig);
    // The catalogue row of the level just reached. It can be null, which is why hasStat tests the
    // row before its stat.
    m_CurrentUpgrade = DBHelper::GetUpgradeAt(code, owned.level);
    const std::string name = LanguageUtils::GetLocalizeShort(code, LanguageCategory::Talent);
    if (m_TxtName) m_TxtName->SetText(name);
    if (m_TxtDesc) m_TxtDesc->SetText(LanguageUtils::GetLocalizeString(code + "_desc", name, LanguageCategory::Talent));

    // Without a stat both numbers and the arrow are hidden together, and the name and description
    // stand alone.
    const bool hasStat = m_CurrentUpgrade && m_CurrentUpgrade->stat;
    if (m_TxtStat) m_TxtStat->GetNode().SetActive(hasStat);
    if (m_TxtStatChange) m_TxtStatChange->GetNode().SetActive(hasStat);
    if (m_Arrow) m_Arrow->SetActive(hasStat);
    if (!hasStat) return;
    const bool percent = TalentTexts::IsPercent(*m_CurrentUpgrade->stat);
    // Clamped at 0, so the catalogue is not asked for a negative level.
    const int previous = std::max(owned.level - 1, 0);
    m_PreviousUpgrade = DBHelper::GetUpgradeAt(code, previous);
    // Level 0 counts as a value of 0: a talent that has just reached level 1 shows 0 beside its
    // first value, while one at level 3 shows the values of levels 2 and 3. Both are written in
    // the current row's format, percent or plain.
    const float before =
        previous > 0 && m_PreviousUpgrade && m_PreviousUpgrade->stat ? m_PreviousUpgrade->stat->value : 0;
    if (m_TxtStat) m_TxtStat->SetText(TalentTexts::StatValue(before, percent));
    if (m_TxtStatChange) m_TxtStatChange->SetText(TalentTexts::StatValue(m_CurrentUpgrade->stat->value, percent));
}

void PopupUpgradeTalent::Hide() {
    SingletonPopup::Hide();
    // Hidden first, so that the removal does not come back here.
    RemovePopup();
}

namespace {

using namespace kit;

// Show starts each AnimShowUI it finds among the children, so a part pops in because it is given
// one here.
void BuildPopupUpgradeTalent(PopupUpgradeTalent& popup) {
    Reveal(
        popup, {.order = static_cast<int>(PopupOrder::Noti), .gap = 18},
        Ribbon("Talent up!").Localized("talent_up", LanguageCategory::Talent),
        Stack(Rays(360).Spin(), Instance(ItemUpgrade::kTemplate).Named("ItemUpgrade").Into(popup.m_Item))
            .With<AnimShowUI>(),
        Column({.gap = 8}, Title().Outlined().Named("TxtName").Into(popup.m_TxtName),
               Paragraph().Outlined().Named("TxtDesc").Into(popup.m_TxtDesc).Width(460),
               Row({.gap = 16}, Title("0").Outlined().Named("TxtStat").Into(popup.m_TxtStat),
                   Icon(icons::kRight, 44).Named("Arrow").Into(popup.m_Arrow),
                   Title("0").Outlined().TextColor(palette::kGood).Named("TxtStatChange").Into(popup.m_TxtStatChange)))
            .With<AnimShowUI>(),
        Caption("Tap to continue")
            .Outlined()
            .Localized("tap_to_continue", LanguageCategory::Tutorial)
            .Pulse()
            .Named("TapToContinue")
            .Into(popup.m_TapToContinue),
        View("TapArea")
            .Cover()
            .Blocking()
            .OnTap(popup, &PopupUpgradeTalent::Hide)
            .With<Utils::EnterButton>()
            .With<Utils::BackButton>());
    // The same order is passed to Reveal above; change both together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Noti);
}

}  // namespace

// Registers the builder under the key that getInstance asks for.
GV_TEMPLATE(PopupUpgradeTalent::kTemplate, BuildPopupUpgradeTalent);
