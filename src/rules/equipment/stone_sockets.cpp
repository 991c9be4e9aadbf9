/*
 * Decides which alchemy stones may go into which of the six sockets. The CheckCanEquipAlchemy
 * overloads and CanEquipSomeAlchemy look for an improvement among the owned stones, while
 * CheckSocket judges one chosen stone and answers with an error code. Both sides refuse stones
 * above Mythical and a name that another socket holds, so a change to either rule has to be made
 * in both. Only the search compares rarities: CheckSocket also accepts a weaker stone.
 */
#include "rules/equipment/stone_sockets.h"

#include <algorithm>

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/error_code.h"

namespace EquipmentUtils {

namespace {

// Gathered once per question, so that the checks of all six sockets share the same two lists.
struct Worn {
    std::vector<Shared<AlchemyStoneModel>> stones;
    std::vector<std::string> nameCodes;
};

Worn GatherWorn() {
    return {DBHelper::GetListEquippedAlchemyStonesWithoutNull(),
            DBHelper::GetListEquippedAlchemyStonesNamecodeWithoutNull()};
}

std::vector<Shared<AlchemyStoneModel>> OwnedOfKind(EquipmentType kind) {
    std::vector<Shared<AlchemyStoneModel>> stones = DBHelper::GetListPlayerAlchemyItems();
    std::erase_if(stones, [&](const auto& stone) { return !stone || stone->m_EquipType != kind; });
    return stones;
}

}  // namespace

bool CheckCanEquipAlchemy(std::string_view socketUid, const std::vector<Shared<AlchemyStoneModel>>& candidates,
                          const std::vector<Shared<AlchemyStoneModel>>& equipped,
                          const std::vector<std::string>& equippedNameCodes) {
    if (candidates.empty()) return false;
    // Null stands for a free socket below, whether the uid was empty or the lookup found no stone.
    const auto current = socketUid.empty() ? nullptr : DBHelper::GetDBPlayerAlchemyFromDB(socketUid);
    for (const auto& candidate : candidates) {
        if (!candidate || candidate->m_Rarity > static_cast<int>(ItemRarity::Mythical)) continue;
        // Compared by uid: a stone already worn in some socket is no improvement for another one.
        const bool isWorn =
            std::ranges::any_of(equipped, [&](const auto& stone) { return stone && stone->m_Uid == candidate->m_Uid; });
        if (isWorn) continue;
        const bool nameWorn = std::ranges::find(equippedNameCodes, candidate->m_NameCode) != equippedNameCodes.end();
        if (!nameWorn) {
            // A new name fills a free socket at any rarity, but must beat a stone that is there:
            // rarity 3 replaces 2, another 2 does not.
            if (!current || current->rarity < candidate->m_Rarity) return true;
        } else if (current && current->e_name_code == candidate->m_NameCode && current->rarity < candidate->m_Rarity) {
            return true;
        }
    }
    return false;
}

bool CheckCanEquipAlchemy(std::string_view socketUid, EquipmentType kind) {
    const Worn worn = GatherWorn();
    return CheckCanEquipAlchemy(socketUid, OwnedOfKind(kind), worn.stones, worn.nameCodes);
}

bool CanEquipSomeAlchemy() {
    const auto loadout = DBHelper::GetPlayerEquipment();
    if (!loadout) return false;
    const Worn worn = GatherWorn();
    const auto attack = OwnedOfKind(EquipmentType::atk_alchemy_stone);
    const auto health = OwnedOfKind(EquipmentType::hp_alchemy_stone);
    return std::ranges::any_of(kAlchemySlots, [&](EquipmentSlot slot) {
        // Relies on the enum order: the attack slots up to atk_alchemy_3 come before the health
        // slots.
        const bool isAttack = static_cast<int>(slot) <= static_cast<int>(EquipmentSlot::atk_alchemy_3);
        return CheckCanEquipAlchemy(loadout->GetItem(slot), isAttack ? attack : health, worn.stones, worn.nameCodes);
    });
}

bool CanShowNew(const AlchemyStoneModel& stone) {
    return stone.m_OnNew;
}

int CheckSocket(const AlchemyStoneModel& shown, AlchemySlotType socket) {
    // The screens' copy may be stale: a merge may have taken the stone since.
    const Shared<AlchemyStoneModel> stone = DBHelper::GetPlayerAlchemyItemByUid(shown.m_Uid);
    if (shown.m_Uid.empty() || !stone) return ErrorCode::EQUIPMENT_NOT_OWNED;
    const int index = static_cast<int>(socket);
    const EquipmentType kind = index < 3 ? EquipmentType::atk_alchemy_stone : EquipmentType::hp_alchemy_stone;
    // Sockets 0 to 2 take attack stones and 3 to 5 health stones, so an attack stone is refused
    // for socket 3. The range test also guards against numbers outside the six.
    if (index < 0 || index > 5 || stone->m_EquipType != kind) return ErrorCode::STONE_NOT_FOR_SOCKET;
    if (stone->m_Rarity > static_cast<int>(ItemRarity::Mythical)) return ErrorCode::STONE_NOT_FOR_SOCKET;
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    for (int other = 0; other < 6; ++other) {
        // The target's own stone is about to be replaced, so its name does not matter.
        if (other == index) continue;
        const std::string uid = loadout->GetItem(kAlchemySlots[other]);
        // The same uid in another socket is this stone itself, worn there already, and not a
        // second one of its name.
        if (uid.empty() || uid == stone->m_Uid) continue;
        const Shared<AlchemyStoneModel> worn = DBHelper::GetPlayerAlchemyItemByUid(uid);
        if (worn && worn->m_NameCode == stone->m_NameCode) return ErrorCode::STONE_NOT_FOR_SOCKET;
    }
    return ErrorCode::NONE;
}

}  // namespace EquipmentUtils
