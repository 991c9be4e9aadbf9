/*
 * Deals a list of perks out to a fixed row of cards.
 */
#include "run/popups/perks/perk_cards.h"

#include "run/popups/perks/item_perk.h"

namespace PerkUtils {

constexpr float kCardDelay = 0.05f;

void ShowPerks(const std::vector<Ref<ItemPerk>>& cards, const PerkList& perks, bool canClickItemPerk,
               const Action<ItemPerk&>& onClick, const Action<ItemPerk&>& onApply, bool showTitle) {
    for (int i = 0; i < std::ssize(cards); ++i) {
        ItemPerk& card = *cards[i];
        // A null perk hides its card without moving the others up: the third card still waits 0.10
        // s and has number 3.
        if (i >= std::ssize(perks) || !perks[i]) {
            card.GetNode().SetActive(false);
            continue;
        }
        card.GetNode().SetActive(true);
        card.SetPerk(perks[i], showTitle, static_cast<float>(i) * kCardDelay, i + 1);
        // Set after SetPerk, so that the caller's choice stands.
        card.m_CanClick = canClickItemPerk;
        card.m_OnClickPerk = onClick;
        card.m_OnApplyPerk = onApply;
    }
}

}  // namespace PerkUtils
