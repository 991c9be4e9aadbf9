#pragma once

#include "engine/reflect/ordered_map.h"
#include "rules/field/state/run_progress.h"

class GameDataManager;

// The rules of one showing of the lucky wheel, apart from its looks: which of the 16 slots hold the five prepared
// rewards, how many of them a spin grants, and the gold that it counts. The popup animates what this decides.
class LuckyWheelSpin {
public:
    static constexpr int kSlotCount = 16;
    static constexpr int kResultCount = 5;

    // The perk wheel: one evolution first if any is ready, then levels of the owned perks, up to the levels each has
    // left; gold (a healing potion in a challenge) fills the rest, and joins the candidates, whose pictures decorate
    // the slots that hold no result.
    void GetResult(PerkList& candidates, const GameDataManager& run);
    // The gold wheel: five draws among the bags, repeats allowed.
    void GetFiveResultGold(const PerkList& candidates);
    // How many results the spin grants, and the gold of each pointer step; never more than were prepared.
    void FilterPerk(int number);
    // Draws the length of the first phase and the gold that finishing the spin adds.
    void PreCalculateResult();
    // The gold granted when the spin is finalised after that many phases have run to their end (0 to 2). The counter
    // of the finished phases is kept on top of the finishing amount.
    int GoldOnFinalise(int finishedPhases) const;
    // The first perkNum results, in the order they were prepared.
    PerkList Won() const;

    OrderedMap<int, Shared<PerkModel>> m_Result;  // by slot number, 1 to 16
    int perkNum = 1;
    int addGold = 0;
    int preSpinTimes = 0;
    int preCalculatedGold = 0;

private:
    // Puts a copy of the perk in the slot that was drawn last, and draws a free one for the next.
    void Place(const PerkModel& perk, int stacking);

    int m_NextSlot = 0;
};
