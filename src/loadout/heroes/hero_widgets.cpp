/*
 * Writes hero data into small widgets: portrait, class, loadout details and shard reward. The
 * widgets share no state, and each tests its references, so a layout may leave parts out.
 */
#include "loadout/heroes/hero_widgets.h"

#include <cmath>

#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/save/game_data.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "fmt/format.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/images.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/colors.h"
#include "foundation/util/string_utils.h"

// Draws a model that was put into m_HeroModel before the start. LoadAva takes its argument by
// value, so passing the member itself copies the pointer before the member is overwritten.
void ItemHeroAva::OnStart() {
    if (m_HeroModel) LoadAva(m_HeroModel);
}

void ItemHeroAva::LoadAva(Shared<HeroModel> hero) {
    m_HeroModel = std::move(hero);
    // A null hero clears the stored model but leaves the last portrait and colour on show.
    if (!m_HeroModel) return;
    if (m_HeroAva) m_HeroAva->SetSprite(GameUtils::LoadHeroAva(*m_HeroModel));
    if (m_AvaBg) m_AvaBg->SetColor(GameUtils::GetColorOfQuality(m_HeroModel->m_Rarity));
}

void UIHeroClass::UpdateClass(HeroClass heroClass, Color color) {
    hero_class = heroClass;
    if (imgClass) {
        imgClass->SetSprite(GameUtils::LoadHeroClassIcon(heroClass));
        imgClass->SetColor(color);
    }
    if (txtClass) {
        txtClass->SetText(StringUtils::ToUpper(EnumName(heroClass)));
        txtClass->SetColor(color);
    }
}

// Changes the text and the picture alone: hero_class and the colours stay as the last UpdateClass
// set them.
void UIHeroClass::SetAllClass(const std::string& label) {
    if (txtClass) txtClass->SetText(label);
    if (imgClass) imgClass->SetSprite(GameUtils::LoadImage("ic_class_all", "Images/IconClass/ic_class_all"));
}

void PanelHeroDetails::SetHero(const Shared<HeroModel>& hero) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!hero || !gameData) return;
    // Attack and health come from the computed model, the rest from the hero as passed in.
    // Fractions are cut off, so 12.9 shows as 12.
    const Shared<HeroModel> computed = hero->CalcStats();
    if (txtHeroName) txtHeroName->SetText(hero->m_Name);
    if (txtLevel) txtLevel->SetText(LocaleFormat::LevelOf(hero->m_Level, gameData->level));
    if (txtDmg) txtDmg->SetText(fmt::format("{}", static_cast<int64_t>(std::floor(computed->m_DmgShow))));
    if (txtHp) txtHp->SetText(fmt::format("{}", static_cast<int64_t>(std::floor(computed->m_HP))));
    if (imgElement) imgElement->SetSprite(GameUtils::LoadHeroClassIcon(hero->m_HeroClass));
    // A hero that has not evolved has an m_Evolve of 0 and still shows one star.
    if (heroStar) kit::ShowStars(*heroStar, std::max(hero->m_Evolve, 1));
}

void HeroShard::SetHero(const std::string& heroNameCode, int count, bool hide_count) {
    if (imgElement) imgElement->SetSprite(GameUtils::LoadHeroAva(heroNameCode));
    if (txtCount) {
        txtCount->SetText(std::to_string(count));
        txtCount->GetNode().SetActive(!hide_count);
    }
    // An unknown name code leaves the rarity colour as it was; portrait and count are already set
    // by then.
    const Shared<HeroModel> hero = DBHelper::GetHeroByNameCode(heroNameCode);
    if (imgRarity && hero) imgRarity->SetColor(GameUtils::GetColorOfQuality(hero->m_Rarity));
}
