#pragma once

#include <optional>
#include <string>

#include "data/enums/item_stat_type.h"
#include "engine/core/shared.h"

struct DBStat;

// One bonus to one stat of a hero.
struct EquipmentStat {
    ItemStatType m_StatType = ItemStatType::hp;
    float value = 0;

    // In the player's language: "Attack", and "Attack +5".
    std::string GetStatName() const;
    std::string GetStatString() const;
};

namespace DBHelper {

// A type that names no stat counts as hp.
std::optional<EquipmentStat> GetEquipmentStatFromDB(const Shared<DBStat>& stat);

}  // namespace DBHelper
