/*
 * Fits the cards of a container to a list of perks: it gathers the cards already there, trims or
 * adds until each perk has one, and then sets them all afresh. The result follows the order of the
 * perks.
 */
#include "debug/run/test_perk_cards.h"

#include "engine/scene/prefab.h"
#include "foundation/loaders/templates.h"
#include "run/popups/perks/item_perk.h"

namespace PerkUtils {

namespace {

constexpr float kCardDelay = 0.05f;

}  // namespace

std::vector<Ref<ItemPerk>> ShowPerksTest(Node& container, const PerkList& perks, bool canClick,
                                         const Action<ItemPerk&>& onClick, const Action<ItemPerk&>& onApply,
                                         bool showTitle, bool /*spin*/) {
    std::vector<Ref<ItemPerk>> cards;
    // Children without an ItemPerk are passed over and stay as they are.
    for (Node* child : container.Children())
        if (const Ref<ItemPerk> card = child->Get<ItemPerk>()) cards.push_back(card);
    // Five cards for three perks lose the last two; an empty list loses them all.
    while (std::ssize(cards) > std::ssize(perks)) {
        // Out of the container at once, so that the next showing does not count it.
        Node& surplus = cards.back()->GetNode();
        surplus.SetActive(false);
        surplus.SetParent(nullptr);
        surplus.Destroy();
        cards.pop_back();
    }
    for (int i = 0; i < std::ssize(perks); ++i) {
        // With two cards and four perks, this holds at i = 2 and again at i = 3.
        if (i == std::ssize(cards)) {
            ItemPerk& made = GameUtils::LoadPrefabItemPerk().As<ItemPerk>().Instantiate({.parent = &container});
            cards.emplace_back(made);
        }
        ItemPerk& card = *cards[i];
        card.GetNode().SetActive(true);
        // The third card gets a delay of 0.1 s and the number 3.
        card.SetPerk(perks[i], showTitle, static_cast<float>(i) * kCardDelay, i + 1);
        card.m_CanClick = canClick;
        card.m_OnClickPerk = onClick;
        card.m_OnApplyPerk = onApply;
    }
    return cards;
}

}  // namespace PerkUtils
