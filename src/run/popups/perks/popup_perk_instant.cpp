/*
 * Shows the base offer with a line that tells how many picks are left, and draws its cards as a
 * level-up does.
 */
#include "run/popups/perks/popup_perk_instant.h"

#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "run/core/in_game_manager.h"
#include "run/state/game_data_manager.h"

bool PopupPerkInstant::Show(Action<> onShow, Action<> onHide, Action<const Shared<PerkModel>&> onSelect,
                            Action<const PerkList&> onSelectAll) {
    if (!InGameManager::IS_ON_GAME) return false;
    if (!PopupPerk::Show(std::move(onShow), std::move(onHide), std::move(onSelect), std::move(onSelectAll)))
        return false;
    m_PopupName = "PopupPerkStart";
    // The base also returns true when an empty offer has already closed the popup, and then there
    // is no guide to write.
    if (!IsShowing() || !lbGuide) return true;
    std::string left = LanguageUtils::GetLocalizeString("PerkChanceLeft", "Chance(s)", LanguageCategory::Perk);
    const std::string times = std::to_string(GameDataManager::getInstance().m_InstantPerkTimes);
    // Replaces each 7-character {value}, searching on from behind the inserted number: with 2
    // left, "{value} left" becomes "2 left".
    for (size_t at = left.find("{value}"); at != std::string::npos; at = left.find("{value}", at + times.size()))
        left.replace(at, 7, times);
    lbGuide->SetText(LanguageUtils::GetLocalizeString("PerkChoose", "Pick up a skill", LanguageCategory::Perk) + " " +
                     left);
    return true;
}

void PopupPerkInstant::LoadPerks() {
    m_ListPerks = GameDataManager::GetRandomPerkForLevelUp();
    if (lbReroll) lbReroll->SetText(LanguageUtils::GetLocalizeString("REROLL", "Reroll"));
    UpdateUI(true);
}

void PopupPerkInstant::UpdateUI(bool canClickItemPerk) {
    animSpin = false;
    PopupPerk::UpdateUI(canClickItemPerk);
}
