/*
 * Sorts the player's pieces and stones by whether their uid sits in a gear slot of the loadout,
 * and rates heroes by their total power. The lists of worn and unworn gear both come from Owned,
 * which asks IsEquipped about each piece; FindCurrentBestHero relies on CalcCurrentPower.
 */
#include "rules/heroes/hero_gear.h"

#include <algorithm>

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/heroes.h"

namespace HeroUtils {

namespace {

std::vector<Shared<EquipmentModel>> Owned(bool getPerkStat, bool worn) {
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    std::vector<Shared<EquipmentModel>> items = DBHelper::GetListPlayerEquipmentItems(getPerkStat);
    // Removes the pieces whose state differs from the one asked for: with `worn` false, an
    // equipped piece goes. The null test comes first because the uid is read right after it.
    std::erase_if(items, [&](const auto& item) { return !item || IsEquipped(item->m_Uid, *loadout) != worn; });
    return items;
}

}  // namespace

bool IsEquipped(std::string_view uid, const DBPlayerEquipment& loadout) {
    for (const EquipmentSlot slot : kGearSlots) {
        if (loadout.GetItem(slot) == uid) return true;
    }
    return false;
}

std::vector<Shared<EquipmentModel>> GetListEquipments() {
    std::vector<Shared<EquipmentModel>> items = Owned(true, false);
    for (const auto& item : items) item->Normalize();
    return items;
}

std::vector<Shared<EquipmentModel>> GetListEquipments(bool getPerkStat) {
    return Owned(getPerkStat, false);
}

std::vector<Shared<EquipmentModel>> GetListEquipedEquipments() {
    return Owned(false, true);
}

std::vector<Shared<EquipmentModel>> GetListAlllEquipments() {
    std::vector<Shared<EquipmentModel>> items = DBHelper::GetListPlayerEquipmentItems(true);
    std::erase(items, nullptr);
    return items;
}

std::vector<Shared<AlchemyStoneModel>> GetListAlchemyStones() {
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    std::vector<Shared<AlchemyStoneModel>> stones = DBHelper::GetListPlayerAlchemyItems();
    std::erase_if(stones, [&](const auto& stone) { return IsEquipped(stone->m_Uid, *loadout); });
    return stones;
}

float CalcCurrentPower(const HeroModel& hero) {
    if (!hero.m_IsUnlock) return 0;
    // The stats are worked out on a copy, so the hero passed in keeps its own.
    return ShareCopy(hero)->CalcStats()->m_TotalPower;
}

std::pair<float, Shared<HeroModel>> FindCurrentBestHero() {
    std::pair<float, Shared<HeroModel>> best{0.0f, nullptr};
    for (const Shared<HeroModel>& hero : DBHelper::GetListHero()) {
        const float power = CalcCurrentPower(*hero);
        // Strictly greater, starting from 0: powers of 50, 80 and 80 give the second hero, and
        // locked heroes, rated 0, never win.
        if (power > best.first) best = {power, hero};
    }
    return best;
}

std::vector<HeroClass> GetUnlockedClass() {
    std::vector<HeroClass> classes;
    for (const Shared<HeroModel>& hero : DBHelper::GetListHero()) {
        // The search through the classes found so far drops repeats and keeps the order of first
        // appearance.
        if (hero->m_IsUnlock && std::ranges::find(classes, hero->m_HeroClass) == classes.end()) {
            classes.push_back(hero->m_HeroClass);
        }
    }
    return classes;
}

}  // namespace HeroUtils
