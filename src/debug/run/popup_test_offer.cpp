/*
 * Wraps the perk popup in a pause and fills it with the list that a subclass returns from
 * ListedPerks. Show pauses the run before PopupPerk opens, and Hide resumes it after PopupPerk has
 * closed. LoadPerks stores the list with its size, and UpdateUI rebuilds the cards and the icons
 * of the owned perks.
 */
#include "debug/run/popup_test_offer.h"

#include "debug/run/test_perk_cards.h"
#include "run/core/in_game_manager.h"
#include "run/popups/perks/item_perk.h"

bool PopupTestOffer::Show(Action<> onShow, Action<> onHide, Action<const Shared<PerkModel>&> onSelect,
                          Action<const PerkList&> onSelectAll) {
    // A refused offer must not leave the run paused behind nothing.
    if (!CanShow()) return false;
    InGameManager::PauseGame();
    return PopupPerk::Show(std::move(onShow), std::move(onHide), std::move(onSelect), std::move(onSelectAll));
}

void PopupTestOffer::Hide() {
    PopupPerk::Hide();
    InGameManager::ResumeGame(0);
}

void PopupTestOffer::LoadPerks() {
    m_ListPerks = ListedPerks();
    m_NumberPerk = static_cast<int>(m_ListPerks.size());
    UpdateUI(true);
}

void PopupTestOffer::UpdateUI(bool canClickItemPerk) {
    canClickPerk = canClickItemPerk;
    // A redraw replaces the cards, so a pick under way or a focused card must not carry over; -1
    // is no card.
    m_PickPending = false;
    m_FocusedCard = -1;
    if (m_PanelPerks)
        m_ListItemPerks = PerkUtils::ShowPerksTest(
            *m_PanelPerks, m_ListPerks, canClickItemPerk, Bind(this, [this](ItemPerk& item) { OnClickItemPerk(item); }),
            Bind(this, [this](ItemPerk& item) { OnApplyItemPerk(item); }), true, animSpin);
    PopulateActivePerkImages();
    PopulatePassivePerkImages();
}
