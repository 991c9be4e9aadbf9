/*
 * Shows a hero's portrait and hides the count, so a count has to be switched on after SetHero.
 */
#include "loadout/equipment/icon_shard.h"

#include "data/catalogue/heroes/hero_model.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"

void IconShard::SetHero(const HeroModel& hero) {
    if (m_ImgAvatar) m_ImgAvatar->SetSprite(GameUtils::LoadHeroAva(hero));
    if (m_TxtCount) m_TxtCount->GetNode().SetActive(false);
}
