/*
 * Extends the base offer to several picks per showing: DoApplyPerk counts them and draws again
 * until the limit that Show has set.
 */
#include "run/popups/perks/popup_perk_level_up.h"

#include <cmath>

#include "data/config/config_values.h"
#include "data/modes/mode_row.h"
#include "run/core/in_game_manager.h"
#include "run/state/game_data_manager.h"

bool PopupPerkLevelUp::Show(Action<> onShow, Action<> onHide, Action<const Shared<PerkModel>&> onSelect,
                            Action<const PerkList&> onSelectAll) {
    if (!InGameManager::IS_ON_GAME) return false;
    m_PopupName = "PopupPerkLevelUp";
    const GameDataManager& run = GameDataManager::getInstance();
    maxPerkCanSelect = 1;
    if (run.m_GameplayType == PlayType::Defense && ModeRows::Current().seasonEvent)
        maxPerkCanSelect = static_cast<int>(DBHelper::GetConfigFloat("cf_max_perk_per_select_defend_event", 1));
    // Counted per showing, so RefreshPerk leaves it alone.
    perkSelected = 0;
    return PopupPerk::Show(std::move(onShow), std::move(onHide), std::move(onSelect), std::move(onSelectAll));
}

void PopupPerkLevelUp::LoadPerks() {
    m_ListPerks = GameDataManager::GetRandomPerkForLevelUp();
    // Also ends a series of picks when no perk is left to draw.
    if (m_ListPerks.empty()) return Hide();
    UpdateUI(true);
}

void PopupPerkLevelUp::UpdateUI(bool canClickItemPerk) {
    animSpin = false;
    PopupPerk::UpdateUI(canClickItemPerk);
}

void PopupPerkLevelUp::DoApplyPerk(const Shared<PerkModel>& perkData, bool hideOnSelect) {
    if (IsDefenseFallen()) return Hide();
    ++perkSelected;
    GameDataManager::getInstance().AddPerk(perkData);
    CallIfSet(m_OnSelectPerk, perkData);
    // With a limit of 3, the first two picks bring a fresh offer and the third goes on to hide.
    if (perkSelected < maxPerkCanSelect) return RefreshPerk();
    if (hideOnSelect) Hide();
}
