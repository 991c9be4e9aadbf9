/*
 * Decides a wheel spin before anything moves. GetResult or GetFiveResultGold first puts the
 * rewards into numbered slots, FilterPerk then sets how many count and the gold per step, and
 * PreCalculateResult turns those two numbers into a spin length and a closing sum. GoldOnFinalise
 * and Won read what these calls left behind, so the order matters: a later FilterPerk leaves the
 * closing sum already worked out unchanged.
 */
#include "run/perks/lucky_wheel_spin.h"

#include <map>

#include "data/catalogue/perks/perk_model.h"
#include "data/modes/mode_row.h"
#include "engine/core/random.h"
#include "run/perks/perk_rules.h"
#include "run/state/game_data_manager.h"

using namespace PerkRules;

namespace {

constexpr int kFirstPhaseMin = 32, kFirstPhaseMax = 47;
constexpr int kGoldPerDecidedSlot = 50;
constexpr int kGoldWheelStep = 5;

int DrawSlot() {
    // The upper bound of Range is exclusive, so this gives 1 to 16.
    return Random::Range(1, LuckyWheelSpin::kSlotCount + 1);
}

Shared<PerkModel> TakeAny(PerkList& list) {
    const int index = Random::Range(0, static_cast<int>(list.size()));
    auto perk = list.at(index);
    list.erase(list.begin() + index);
    return perk;
}

// The levels that each owned candidate has left to gain.
std::map<PerkType, int> RemainingLevels(const PerkList& candidates, const GameDataManager& run) {
    std::map<PerkType, int> remaining;
    for (const auto& perk : candidates) {
        if (IsActive(*perk)) {
            if (const auto owned = FindType(run.m_ListPerks, perk->m_PerkName); owned && !IsEvolution(*owned))
                remaining[perk->m_PerkName] = HighestStack(*owned) - owned->currentStacking;
        } else if (perk->m_Category == PerkCategory::PassiveSkill) {
            if (const auto owned = FindType(run.m_ListPassivePerks, perk->m_PerkName))
                remaining[perk->m_PerkName] = HighestStack(*owned) - owned->currentStacking;
        }
    }
    return remaining;
}

}  // namespace

void LuckyWheelSpin::Place(const PerkModel& perk, int stacking) {
    auto copy = perk.Clone();
    copy->currentStacking = stacking;
    m_Result[m_NextSlot] = copy;
    // With all 16 slots taken the search below would never end.
    if (std::ssize(m_Result) >= kSlotCount) return;
    do m_NextSlot = DrawSlot();
    while (m_Result.contains(m_NextSlot));
}

void LuckyWheelSpin::GetResult(PerkList& candidates, const GameDataManager& run) {
    m_Result.clear();
    PerkList actives, evolutions;
    // Here actives takes everything that is not an evolution, passives included.
    for (const auto& perk : candidates) (IsEvolution(*perk) ? evolutions : actives).push_back(perk);
    std::map<PerkType, int> remaining = RemainingLevels(candidates, run);

    m_NextSlot = DrawSlot();
    bool evolutionPlaced = false;
    while (std::ssize(m_Result) < kResultCount && !(actives.empty() && evolutions.empty())) {
        if (!evolutions.empty() && (!evolutionPlaced || actives.empty())) {
            const auto evolution = TakeAny(evolutions);
            Place(*evolution, evolution->currentStacking);
            evolutionPlaced = true;
            continue;
        }
        const int index = Random::Range(0, static_cast<int>(actives.size()));
        const auto perk = actives[index];
        const auto left = remaining.find(perk->m_PerkName);
        // No entry means that the run does not own the perk in a form that can rise, so it leaves
        // the pool without taking a slot.
        if (left == remaining.end()) {
            actives.erase(actives.begin() + index);
            continue;
        }
        // The card shows the level that this draw reaches.
        if (--left->second < 1) actives.erase(actives.begin() + index);
        // For a perk with 5 levels owned at 3, two are left: the first draw lowers that to 1 and
        // shows level 4, the second lowers it to 0, drops the perk and shows level 5.
        Place(*perk, kResultCount - left->second);
    }

    const PerkType fillType = ModeRows::Current().collectsGold ? PerkType::Gold : PerkType::HealingPotion;
    if (std::ssize(m_Result) >= kResultCount) return;
    if (const auto fill = FindType(run.m_ListAllPerks, fillType)) {
        candidates.push_back(fill);
        while (std::ssize(m_Result) < kResultCount) Place(*fill, fill->currentStacking);
    }
}

void LuckyWheelSpin::GetFiveResultGold(const PerkList& candidates) {
    m_Result.clear();
    addGold = kGoldWheelStep;
    m_NextSlot = DrawSlot();
    if (candidates.empty()) return;
    for (int result = 0; result < kResultCount; ++result) {
        const auto& bag = Random::Pick(candidates);
        Place(*bag, bag->currentStacking);
    }
}

void LuckyWheelSpin::FilterPerk(int number) {
    // addGold keeps the number asked for, while perkNum is capped by the prepared results: 5 asked
    // with 3 prepared gives 5 gold a step and 3 rewards.
    addGold = perkNum = std::max(number, 1);
    perkNum = std::min(perkNum, static_cast<int>(m_Result.size()));
}

void LuckyWheelSpin::PreCalculateResult() {
    preSpinTimes = Random::Range(kFirstPhaseMin, kFirstPhaseMax + 1);
    // With 40 first steps, 3 gold a step and 3 rewards this is (40 + 16) * 3 + 50 * 3 = 318.
    preCalculatedGold = (preSpinTimes + kSlotCount) * addGold + kGoldPerDecidedSlot * perkNum;
}

int LuckyWheelSpin::GoldOnFinalise(int finishedPhases) const {
    int banked = 0;
    if (finishedPhases >= 1) banked += preSpinTimes * addGold;
    if (finishedPhases >= 2) banked += kSlotCount * addGold;
    // For 40 first steps, 3 gold a step and a closing sum of 318, two finished phases give 120 +
    // 48 + 318 = 486.
    return banked + preCalculatedGold;
}

PerkList LuckyWheelSpin::Won() const {
    PerkList won;
    for (const auto& [slot, perk] : m_Result) {
        if (std::ssize(won) >= perkNum) break;
        won.push_back(perk);
    }
    return won;
}
