/*
 * Looks for a pair of equal pieces among the player's equipment and offers the matching shop row.
 * CheckFuseItem drives it: it asks HeldBack, ranks the "Fuse" rows by box rarity, and searches the
 * pieces for each row until one has a pair. The outcome is kept in the shared offer_fuse, which
 * CanShowShopOffer reads, so the check must have run before that answer means anything.
 */
#include "rules/shop/offer_fuse.h"

#include <algorithm>

#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/loot/loot_tables.h"
#include "data/config/config_values.h"
#include "data/enums/equipment_type.h"
#include "data/offers/offer_timers.h"
#include "data/save/db_game_data.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "engine/core/random.h"
#include "engine/time/wall_clock.h"
#include "foundation/util/collections.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"

Shared<OfferData> OfferFuseData::GetOfferData() const {
    auto offer = MakeShared<OfferData>();
    offer->equipments.push_back({.e_name_code = itemNameCode, .level = 1, .rarity = rarity});
    return offer;
}

namespace OfferFuseMgr {

namespace {

// A game data object can be there without its inner data, so both are tested.
bool HasSave() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    return gameData && gameData->data;
}

// The fuse windows live in the save: without one there are none to forget.
FuseItem NoOffer() {
    offer_fuse = nullptr;
    if (HasSave()) DBHelper::ClearFuseTime();
    return {};
}

bool HeldBack() {
    // No draw can fall below a chance of 0 or less, so none is made: a home that only rebuilds its offers leaves the
    // game's dice as they were.
    const int chance = DBHelper::GetConfigInt("offer_fuse_chance", -1);
    // The chance is that of holding the offer back, not of showing it, in parts of 10000: at 2500
    // about a quarter of the checks end without an offer. The default of -1 turns this off.
    if (chance > 0 && Random::Range(0, 10000) < chance) return true;
    if (!HasSave()) return false;
    const std::optional<DateTime> last = DBHelper::GetOfferPopupTime("Fuse");
    const int cooldown = MyUtils::ParseTime(DBHelper::GetConfigString("offer_fuse_cooldown", "5m"));
    // The comparison is in minutes and strict: with a parsed cooldown of 5, a popup 4.9 minutes
    // ago holds the offer back and one exactly 5 minutes ago does not. Without a recorded popup
    // there is no cooldown.
    return last && (WallClock::UtcNow() - *last).TotalMinutes() < cooldown;
}

}  // namespace

bool CanShowShopOffer(const DBShopItem& row) {
    // Compares name codes, not pointers, so a separately loaded copy of the same row still
    // matches.
    return offer_fuse && offer_fuse->shopItem && offer_fuse->shopItem->name_code == row.name_code;
}

FuseItem CheckFuseItem() {
    if (HeldBack()) return NoOffer();
    struct Candidate {
        Shared<DBShopItem> row;
        Shared<DBGachaBox> box;
    };
    std::vector<Candidate> candidates;
    for (const Shared<DBShopItem>& row : DBHelper::GetListShopItemByCond("Fuse")) {
        const auto box = DBHelper::GetListGachaBox(row->box);
        // Rows whose box has no entries are dropped, since the box gives the type and rarity to
        // search for.
        if (!box.empty()) candidates.push_back({row, box.front()});
    }
    // The loop below takes the first row with a pair, so this order decides the offer. The sort is
    // stable: rows of equal rarity keep their order from the shop list.
    StableSort(candidates, [](const Candidate& a, const Candidate& b) { return a.box->rarity > b.box->rarity; });
    for (const Candidate& candidate : candidates) {
        const FuseItem pair = GetFuseItemForShopItem(*candidate.row, *candidate.box);
        if (!pair.found) continue;
        // Replaces the whole object instead of editing it, so anyone still holding the previous
        // offer keeps it unchanged.
        offer_fuse = ShareCopy(OfferFuseData{.shopItem = candidate.row,
                                             .gachaBox = candidate.box,
                                             .rarity = candidate.box->rarity,
                                             .itemNameCode = pair.itemNameCode,
                                             .equipmentKey = pair.itemUid});
        return pair;
    }
    return NoOffer();
}

FuseItem GetFuseItemForShopItem(const DBShopItem& item, const DBGachaBox& box) {
    if (item.cond_type != "Fuse") return {};
    // A negative box rarity is searched for as 0.
    return CheckAvailFuseOffer(box.item, std::max(box.rarity, 0));
}

FuseItem CheckAvailFuseOffer(const std::string& equipmentType, int equipmentRarity) {
    struct Group {
        std::string nameCode;
        std::string uid;
        int count = 0;
    };
    // A list and not a map, so that groups stay in the order their names were first met; that
    // order settles which pair wins.
    std::vector<Group> groups;
    for (const Shared<EquipmentModel>& piece : DBHelper::GetListPlayerEquipmentItems()) {
        if (!piece || piece->m_Rarity != equipmentRarity ||
            !StringUtils::CompareStringAlphabet(EnumName(piece->m_Type), equipmentType, true))
            continue;
        auto group = std::ranges::find(groups, piece->m_NameCode, &Group::nameCode);
        // Insert returns a valid iterator to the new group, which matters because growing the
        // vector can invalidate the old ones.
        if (group == groups.end()) group = groups.insert(groups.end(), {piece->m_NameCode, {}, 0});
        group->uid = piece->m_Uid;
        ++group->count;
    }
    // Counts are judged only after all pieces are seen, since a 2 may still become 3. Pieces
    // Sword, Bow, Sword, Bow, Bow give Sword 2 and Bow 3, so Sword is returned with the uid of the
    // third piece.
    const auto pair = std::ranges::find(groups, 2, &Group::count);
    if (pair == groups.end()) return {};
    return {true, pair->nameCode, pair->uid};
}

}  // namespace OfferFuseMgr
