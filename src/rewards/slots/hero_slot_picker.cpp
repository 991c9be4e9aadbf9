/*
 * Fills a grid with one card per hero that may take a team slot, drawing on the cards of earlier
 * showings before it makes new ones.
 */
#include "rewards/slots/hero_slot_picker.h"

#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "rewards/slots/item_hero.h"

namespace HeroSlotPicker {

Ref<ItemHero> Show(std::vector<Ref<ItemHero>>& cards, Node& grid, const Prefab<ItemHero>& prefab,
                   const Listing& listing) {
    // Cards beyond the new list's length would otherwise keep showing heroes of the last one.
    for (const Ref<ItemHero>& card : cards)
        if (card) card->SetActive(false);
    Ref<ItemHero> marked;
    size_t used = 0;
    for (const Shared<HeroModel>& hero : DBHelper::GetAllPlayersHeroModels()) {
        const bool isCurrent = !listing.current.empty() && hero->m_NameCode == listing.current;
        if (!isCurrent && listing.inTeam && listing.inTeam(hero->m_NameCode)) continue;
        // With 3 cards and 5 heroes to list, the fourth finds used at 3 and adds a card; without a
        // prefab the listing ends there.
        if (used == cards.size()) {
            if (!prefab) return marked;
            cards.emplace_back(prefab.Instantiate({.parent = &grid}));
        }
        ItemHero& card = *cards[used++];
        card.SetActive(true);
        card.SetHeroData(hero);
        if (listing.dress) listing.dress(card);
        card.SetImgPatrol(isCurrent);
        if (isCurrent) marked = card;
        card.m_OnClickHeroItem = listing.onTap;
    }
    return marked;
}

}  // namespace HeroSlotPicker
