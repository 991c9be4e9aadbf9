#pragma once

#include <array>
#include <string>

#include "data/enums/item_rarity.h"
#include "engine/reflect/fields.h"

// One perk for each rarity step from Common to Mythical: as text in the catalogue, and parsed in the models.
template <class Perk>
struct RarityPerks {
    static constexpr int kStepCount = 11;

    Perk common_perk, uncommon_perk, rare_perk;
    Perk epic_perk, epic_1_perk, epic_2_perk;
    Perk legendary_perk, legendary_1_perk, legendary_2_perk, legendary_3_perk;
    Perk mythical_perk;

    GV_FIELDS(common_perk, uncommon_perk, rare_perk, epic_perk, epic_1_perk, epic_2_perk, legendary_perk,
              legendary_1_perk, legendary_2_perk, legendary_3_perk, mythical_perk);

    // `step` is an ItemRarity number below kStepCount.
    Perk& AtStep(int step) { return this->*Field(step); }
    const Perk& AtStep(int step) const { return this->*Field(step); }

private:
    static Perk RarityPerks::* Field(int step) {
        using P = RarityPerks;
        static constexpr std::array kFields{&P::common_perk,      &P::uncommon_perk,    &P::rare_perk,
                                            &P::epic_perk,        &P::epic_1_perk,      &P::epic_2_perk,
                                            &P::legendary_perk,   &P::legendary_1_perk, &P::legendary_2_perk,
                                            &P::legendary_3_perk, &P::mythical_perk};
        return kFields.at(step);
    }
};

// Each text is empty, or an EquipmentPerk name, a colon and a value: "BonusATK:0.05".
struct DBEquipmentPerk : RarityPerks<std::string> {};
