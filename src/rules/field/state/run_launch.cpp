/*
 * Loads the current hero for a run: gear first, then a requested skin, then the stats, whose
 * result becomes m_CurHero. Without game data or a hero, m_CurHero is emptied.
 */
#include "rules/field/state/run_launch.h"

#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/save/game_data.h"

Shared<HeroModel> RunLaunch::LoadHeroData() {
    if (!DBHelper::GetGameData()) return m_CurHero = {};
    Shared<HeroModel> hero = DBHelper::GetCurrentHero();
    if (!hero) return m_CurHero = {};
    hero->LoadEquipments();
    if (m_ChangeSkinRequest) {
        // Cleared on use, so one request changes one load.
        m_ChangeSkinRequest = false;
        hero->m_SkinNameCode = m_SelectedHeroSkinName;
        hero->m_SkinName = m_SelectedHeroSkin;
        hero->m_SkinWeaponName = m_SelectedWeaponSkin;
    }
    m_CurHero = hero->CalcStats();
    m_Hero_UID = m_CurHero->m_PlayerHeroUId;
    return m_CurHero;
}
