/*
 * Fills small display widgets from the data handed to them. The fuller setters build on the
 * simpler ones: the counted shard draws the plain one first, a stat line goes through the custom
 * text, and the stat bar writes its title and value before it adds fill and colour. Only the
 * passive skill keeps its data, because a later tap has to pass the hero on.
 */
#include "loadout/widgets/gear_widgets.h"

#include <fmt/format.h>

#include "data/catalogue/equipment/equipment_stat.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "foundation/widgets/fill_bar.h"
#include "foundation/widgets/star.h"
#include "foundation/widgets/value_round.h"
#include "rules/equipment/max_stats.h"

void IconShard::SetHero(const HeroModel& hero) {
    if (imgAva) imgAva->SetSprite(GameUtils::LoadHeroAva(hero));
    // Hidden so that a widget reused after a counted shard does not go on showing the old count.
    if (txtCount) txtCount->SetActive(false);
}

void IconShard::SetHero(const HeroModel& hero, int count) {
    SetHero(hero);
    if (!txtCount) return;
    // The plain overload has just hidden the label, so it has to be shown again.
    txtCount->SetActive(true);
    txtCount->SetText(std::to_string(count));
}

void IconPassiveSkill::SetHero(const Shared<HeroModel>& hero) {
    // Kept even when null; the sprite then stays as it was.
    m_Hero = hero;
    if (imgSkill && hero) imgSkill->SetSprite(GameUtils::LoadPassiveSkillSprite(*hero));
}

void IconPassiveSkill::OnClick() {
    if (OnClickPassiveSkill) OnClickPassiveSkill(m_Hero);
}

void ItemStat::SetStat(const EquipmentStat& stat) {
    SetCustomText(LanguageUtils::GetLocalizeShort(StringUtils::ToLower(EnumName(stat.m_StatType))) + ": +" +
                  StringUtils::ToText(stat.value));
}

void ItemStat::SetCustomText(const std::string& text) {
    if (txtStat) txtStat->SetText(text);
}

void ItemStarInfo::SetData(int index, bool unlocked) {
    if (iconLock) iconLock->SetActive(!unlocked);
    if (star) star->ChangeStar(index);
}

std::string ItemSupport::ValueText(const std::string& title, float value, const std::string& type) {
    const double rounded = FloatValueRound::roundValue(value, 2);
    const std::string key = StringUtils::ToLower(title);
    // A ratio is rounded before it is scaled, so percentages come out whole: 0.0523 becomes 0.05,
    // then "5%".
    if (type == "gear" && key != "attack" && key != "dmg" && key != "hp")
        return StringUtils::ToText(rounded * 100) + "%";
    return StringUtils::ToText(rounded);
}

void ItemSupport::SetValue(const std::string& title, float value, const std::string& type) {
    if (txtTitle)
        txtTitle->SetText(StringCase::ToCapitals(LanguageUtils::GetLocalizeShort(StringUtils::ToLower(title))));
    if (txtValue) txtValue->SetText(ValueText(title, value, type));
}

void ItemSupport::SetValue(const ItemSupportData& data, Color color) {
    SetValue(data.key, data.value, data.type);
    if (fillBar) {
        // The bar gets the unrounded value; only the label is rounded.
        fillBar->SetValue(data.value, ItemUtils::GetMaxStat(data.type, data.hero_class, data.key), "");
        fillBar->setFillColor(color);
    }
    if (!txtValue) return;
    txtValue->SetColor(data.displayType == SupportDataDisplayType::Better  ? colorBetter
                       : data.displayType == SupportDataDisplayType::Worse ? colorWorse
                                                                           : colorNormal);
}
