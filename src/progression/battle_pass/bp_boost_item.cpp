/*
 * Fills one boost line with a picture and a text of the form "name: amount", choosing the amount's
 * format by the stat that the code names.
 */
#include "progression/battle_pass/bp_boost_item.h"

#include "data/enums/item_stat_type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "foundation/widgets/value_round.h"

void BPBoostItem::SetItem(std::string_view name_code, float value) {
    // The unlock is no stat and has no amount, so value goes unread and the picture is left alone.
    if (name_code == "unlock_bp_premium") {
        txtBoost->SetText(LanguageUtils::GetLocalizeShort(name_code));
        return;
    }
    if (const Sprite icon = GameUtils::LoadImage(name_code, fmt::format("Images/Morvane/Boost/{}", name_code)))
        imgIcon->SetSprite(icon);
    // Only energy_add takes the plain form: 5 reads as "5" there, while other stats go through
    // percentValue.
    const auto stat = ParseEnum<ItemStatType>(name_code, true);
    const std::string amount =
        stat == ItemStatType::energy_add ? StringUtils::ToText(value) : FloatValueRound::percentValue(value);
    txtBoost->SetText(LanguageUtils::GetLocalizeShort(name_code) + ": " + amount);
}
