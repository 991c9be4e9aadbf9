/*
 * Fills one perk row from a stone's name code, kind and rarity and from the perk itself.
 */
#include "loadout/alchemy/alchemy_perk_item.h"

#include "data/catalogue/equipment/equipment_perk_model.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/colors.h"
#include "rules/equipment/perk_text.h"

void AlchemyPerkItem::SetEquipmentPerk(std::string_view nameCode, bool isAttackStone, const EquipmentPerkModel& perk,
                                       int rarity) {
    // Each label and the icon may be unset; the others are still filled. The rarity affects the
    // colour of the name alone.
    if (txtAlchemyName) {
        txtAlchemyName->SetText(LanguageUtils::GetLocalizeShort(nameCode, LanguageCategory::Alchemy));
        txtAlchemyName->SetColor(GameUtils::GetColorOfQuality(rarity));
    }
    if (iconPerk) iconPerk->SetSprite(isAttackStone ? atkSprite : hpSprite);
    if (txtPerkDesc) txtPerkDesc->SetText(EquipmentUtils::GetEquipmentPerkDesc(perk));
}
