// The gear, stone, hero and talent operations of the ledger walk.

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/db_hero_upgrade.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/talents/talents.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/store/tables.h"
#include "engine/reflect/json.h"
#include "rules/equipment/equipment_rules.h"
#include "rules/fusion/fusion.h"
#include "rules/heroes/hero_rules.h"
#include "rules/talents/talent_rules.h"
#include "support/ledger_walk.h"

namespace {

using namespace OfflineLogic;

// Gives null for an empty list, and then takes no number from the stream. The size can be passed
// as it is because the upper bound of Range is exclusive.
template <class Item>
Shared<Item> Pick(RandomStream& random, const std::vector<Shared<Item>>& items) {
    return items.empty() ? nullptr : items[random.Range(0, static_cast<int>(items.size()))];
}

Shared<EquipmentModel> AnyPiece(RandomStream& random) {
    std::vector<Shared<EquipmentModel>> items = DBHelper::GetListPlayerEquipmentItems(false);
    // With null entries gone, a null result from Pick means just one thing: the player has no
    // gear.
    std::erase(items, nullptr);
    return Pick(random, items);
}

// Three of one kind and rarity when the player has them, else whatever comes: the engine trusts its caller either way.
std::vector<Shared<EquipmentModel>> AnyTriple(RandomStream& random) {
    const Shared<EquipmentModel> main = AnyPiece(random);
    // An empty result tells the caller that there is nothing to fuse. Any other result has exactly
    // three entries.
    if (!main) return {};
    std::vector<Shared<EquipmentModel>> triple{main};
    for (const auto& other : DBHelper::GetListPlayerEquipmentItems(main->m_NameCode, ItemRarity(main->m_Rarity))) {
        // The list can hold the main piece itself, which must not go in twice, as one item cannot
        // count as its own copy.
        if (other && other->m_Uid != main->m_Uid && triple.size() < 3) triple.push_back(other);
    }
    // Pads with null when there are too few copies. With a single match the triple is main, other,
    // null, which DoFuse has to refuse without a change.
    triple.resize(3);
    return triple;
}

// The hero may still be locked, so callers look at m_IsUnlock before they choose an operation.
Shared<HeroModel> AnyHero(RandomStream& random) {
    return Pick(random, DBHelper::GetListHero());
}

// The status checks may put a free upgrade on offer, which is no change of the operation that follows: an offer is
// always taken, so that only the operation's own refusals are seen.
void PrepareGear() {
    // Level L costs 20 L and one material, so level 3 costs 60. The rows are joined by hand into a
    // JSON array, with a comma before each one but the first.
    std::string upgrades = "[";
    for (int level = 1; level <= 30; ++level)
        upgrades +=
            fmt::format(R"({}{{"level": {}, "price": {}, "material": 1}})", level > 1 ? "," : "", level, 20 * level);
    DBHelper::AddNewItems(FromJson<std::vector<Shared<DBEquipmentUpgrade>>>(upgrades + "]"));
    std::string heroCosts = "[";
    // Level 3 alone also costs 4 rubies, so that the walk can move the ruby balance or be refused
    // for it.
    for (int level = 1; level <= 5; ++level) {
        heroCosts += fmt::format(R"({}{{"id": {}, "level": {}, "price": {}, "material": 2, "ruby_price": {}}})",
                                 level > 1 ? "," : "", level, level, 50 * level, level == 3 ? 4 : 0);
    }
    DBHelper::AddNewItems(FromJson<std::vector<Shared<DBHeroUpgrade>>>(heroCosts + "]"));
    std::string talents = "[";
    // Each pass writes two rows, one for each talent at the same level, which makes 16 in all.
    for (int level = 1; level <= 8; ++level) {
        talents += fmt::format(
            R"({0}{{"upgrade_name": "Strength", "level": {1}}}, {{"upgrade_name": "Vitality", "level": {1}}})",
            level > 1 ? "," : "", level);
    }
    DBHelper::AddNewItems(FromJson<std::vector<Shared<DBUpgrade>>>(talents + "]"));
    std::string prices = "[";
    // Numbers 1, 5, 9, 13 and 17 also cost 9 rubies; the others cost 150 and no rubies.
    for (int n = 0; n < 20; ++n)
        prices +=
            fmt::format(R"({}{{"number": {}, "price": 150, "ruby_price": {}}})", n ? "," : "", n, n % 4 == 1 ? 9 : 0);
    DBHelper::AddNewItems(FromJson<std::vector<Shared<DBUpgradePrice>>>(prices + "]"));
    // Nothing in the walk gives runes, which every fifth talent takes.
    DBHelper::GetGameData()->data->rune = 3;
    std::string scrap = "[";
    // Two rows for each rarity, with ids that cannot collide: rarity 2 takes 9004 and 9005, and
    // rarity 3 starts at 9006. Equal min and max make each payout a fixed amount.
    for (int rarity = 0; rarity < 6; ++rarity) {
        scrap += fmt::format(R"({0}{{"id": {1}, "boxId": "ScrapRewardRarity{2}", "item": "Gold", "min": 30, "max": 30}},
            {{"id": {3}, "boxId": "ScrapRewardRarity{2}", "item": "Alchemy", "rarity": 0, "min": 1, "max": 1}})",
                             rarity ? "," : "", 9000 + 2 * rarity, rarity, 9001 + 2 * rarity);
    }
    DBHelper::AddNewItems(FromJson<std::vector<Shared<DBGachaBox>>>(scrap + "]"));
    // Called for their effect, as the results are dropped. A record first made inside a refused
    // step would look like a change made by the refusal.
    for (const char* feature : {"UpgradeEquipment", "UpgradeHero", "Talent"}) DBHelper::GetAdUpgradeData(feature);
    DBHelper::GetListUnlockedHero();
}

// For a step that finds nothing to work on. It counts as refused, so the walk also checks that the
// state stayed the same.
WalkOutcome Nothing() {
    return {.refused = true};
}

// The initialiser registers the steps when the program starts, before the tests run; the bool
// merely gives the call a place. PrepareGear is attached to the first step alone but sets up the
// tables for all of them.
const bool kGearStepsAdded = AddWalkSteps({
    {"upgrade gear",
     [](RandomStream& random) {
         const auto item = AnyPiece(random);
         if (!item || item->m_IsMergeMaterial) return Nothing();
         const UpgradeEquipmentRequire require = *EquipmentUtils::GetUpgradeValue(*item);
         // A free offer goes to the single upgrade. Without one, half of the draws buy one level
         // and the other half go as far as the balance allows.
         if (require.can_free_ad_upgrade || random.Range(0, 2) == 0) {
             return WalkOutcome::Of(DoUpgradeEquipment(require, *item));
         }
         return WalkOutcome::Of(DoUpgradeMaxEquipment(require, *item));
     },
     PrepareGear},
    {"wear or take off gear",
     [](RandomStream& random) {
         const auto item = AnyPiece(random);
         if (!item) return Nothing();
         return WalkOutcome::Of(random.Range(0, 2) ? DoEquip(*item) : DoUnEquip(*item));
     }},
    {"wear a stone",
     [](RandomStream& random) {
         const auto stone = Pick(random, DBHelper::GetListPlayerAlchemyItems());
         if (!stone) return Nothing();
         // The slot is one of the values 0 to 5, drawn without regard to the stone, so a slot that
         // does not suit it is tried too.
         return WalkOutcome::Of(DoEquip(*stone, static_cast<AlchemySlotType>(random.Range(0, 6))));
     }},
    {"scrap, level down or downgrade gear",
     [](RandomStream& random) {
         const auto item = AnyPiece(random);
         if (!item) return Nothing();
         switch (random.Range(0, 3)) {
             case 0:
                 return WalkOutcome::Of(DoScrap(*item));
             case 1:
                 return WalkOutcome::Of(DoLevelDownEquipment(*item));
             default:
                 return WalkOutcome::Of(DoDowngradeEquipment(*item));
         }
     }},
    {"fuse gear",
     [](RandomStream& random) {
         // Range gives 0 or 1 here, so half of the draws fuse everything at once.
         if (random.Range(0, 2)) return WalkOutcome::Of(DoFuseAll());
         const auto triple = AnyTriple(random);
         return triple.empty() ? Nothing() : WalkOutcome::Of(DoFuse(triple));
     }},
    {"fuse stones",
     [](RandomStream& random) {
         std::vector<Shared<AlchemyStoneModel>> stones = DBHelper::GetListPlayerAlchemyItems();
         // Fewer than three stones also end in the fuse-all call, so the resize below can only
         // shorten the list and never adds a null.
         if (random.Range(0, 2) || stones.size() < 3) return WalkOutcome::Of(DoFuseAllAlchemy());
         // The first three in list order, matching or not; a set that does not match has to be
         // refused cleanly.
         stones.resize(3);
         return WalkOutcome::Of(DoFuse(stones));
     }},
    {"raise a hero",
     [](RandomStream& random) {
         const auto hero = AnyHero(random);
         if (!hero) return Nothing();
         // One draw in three tries to evolve the hero, even a locked one, which is a refusal.
         if (random.Range(0, 3) == 0) return WalkOutcome::Of(Evolve(CheckEvolveStatus(*hero), *hero));
         const HeroLevelUpStatus status = CheckLevelUpStatus(*hero);
         // The same status serves both calls: for a locked hero it carries the shards needed, for
         // an unlocked one the price of the next level.
         return WalkOutcome::Of(hero->m_IsUnlock ? LevelUp(status, *hero) : UnlockHero(status, *hero));
     }},
    {"buy a talent", [](RandomStream&) { return WalkOutcome::Of(DoUpgrade(CheckUpgradeStatus())); }},
});

}  // namespace
