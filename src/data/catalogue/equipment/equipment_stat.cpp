/*
 * Turns a catalogue stat row into a bonus and words it for the screens, looking the name up by the
 * enum name of the stat.
 */
#include "data/catalogue/equipment/equipment_stat.h"

#include "data/catalogue/catalogue_query.h"
#include "data/catalogue/heroes/db_stat.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

std::string EquipmentStat::GetStatName() const {
    return LanguageUtils::GetLocalizeShort(EnumName(m_StatType));
}

std::string EquipmentStat::GetStatString() const {
    return GetStatName() + " +" + StringUtils::ToText(value);
}

std::optional<EquipmentStat> DBHelper::GetEquipmentStatFromDB(const Shared<DBStat>& stat) {
    if (!stat) return std::nullopt;
    // Only type and value are carried over; the row's op is not.
    return EquipmentStat{Catalogue::NamedInAnyCase<ItemStatType>(stat->type), stat->value};
}
