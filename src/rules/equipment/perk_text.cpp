/*
 * Turns a perk's name code and number into the text a player reads. The name code picks the
 * localised template, and the same code, parsed as an enum value, decides whether the number is
 * shown as a percentage or as it stands. The number is formatted only when the template has a
 * place for it.
 */
#include "rules/equipment/perk_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/catalogue/equipment/equipment_perk_model.h"
#include "data/enums/equipment_perk.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

namespace EquipmentUtils {

namespace {

using enum EquipmentPerk;

// ArmorOnGoldx2 and ATKOnGold share their number, so both read as percentages; ATKOnGoldx2 and MoveSpeed do not.
constexpr EquipmentPerk kPercentages[] = {BonusHP,          BonusATK,        RegenWhileMoving, CritRate,
                                          CritDMG,          AttackSpeed,     HealAll,          HealPotion,
                                          SpeedOnPotion,    RegenOn200Kill,  DamageMob,        DamageBosses,
                                          ArmorMob,         ArmorBoss,       ArmorOnKill,      ATKOnKill,
                                          ReduceCDOnKill,   DamageOnKillMob, SpeedHP50,        ArmorHP50,
                                          InstaKill,        DodgeOnMove,     ATKOnRadiation,   ArrowDMG,
                                          WeaponCD,         AOEPlus,         GoldValue,        ArmorOnGold,
                                          ATKOnGold,        SpeedOnGold,     SpeedOnGoldATK,   MysticalArrow_Speed,
                                          Chakram_BonusDMG, Axe_BonusDMG,    MassiveRock_Size, ScarecrowRate};

}  // namespace

std::string GetEquipmentPerkValueFormat(const std::string& nameCode, float value) {
    // A code that names no perk becomes None, which is not in the list, so its value prints as a
    // plain number.
    const EquipmentPerk perk = ParseEnum<EquipmentPerk>(nameCode).value_or(None);
    // Percentage perks hold ratios: 0.125 prints as "12.5%". Seven significant digits hide float
    // noise, and trailing zeros are dropped.
    if (std::ranges::find(kPercentages, perk) != std::end(kPercentages)) return fmt::format("{:.7g}%", value * 100);
    return fmt::format("{:.7g}", value);
}

std::string GetEquipmentPerkDesc(const EquipmentPerkModel& perk) {
    const std::string text = LanguageUtils::GetLocalizeShort("perk_desc_" + perk.namecode, "PerkEquipment");
    // Perks without a number in their text stop here.
    if (text.find("{value}") == std::string::npos) return text;
    return StringUtils::Replace(text, "{value}", GetEquipmentPerkValueFormat(perk.namecode, perk.value));
}

}  // namespace EquipmentUtils
