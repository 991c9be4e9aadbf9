/*
 * Draws a hero's stars and carries out its evolution. LoadData keeps the shared hero and draws its
 * stars; ClickEvolve checks the rules, evolves the hero and tells the rest of the game by popup,
 * messages and callback.
 */
#include "loadout/heroes/hero_evolve_info.h"

#include "backend/errors/error_mgr.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "foundation/popups/toast.h"
#include "loadout/heroes/popup_unlock_hero2.h"
#include "loadout/widgets/gear_widgets.h"
#include "rules/heroes/hero_rules.h"

namespace {

constexpr float kToastSeconds = 1;

}  // namespace

void HeroEvolveInfo::LoadData(const Shared<HeroModel>& hero) {
    m_Hero = hero;
    UpdateStars();
}

// Rebuilds the row from nothing, so repeated calls do not pile up stars. With m_Evolve at 2, stars
// 1 and 2 are set as reached and the later ones not; no hero counts as 0.
void HeroEvolveInfo::UpdateStars() {
    if (!m_StarHolder || !prefab_StarInfo) return;
    m_StarHolder->DestroyChildren();
    const int evolve = m_Hero ? m_Hero->m_Evolve : 0;
    for (int star = 1; star <= HeroModel::kMaxEvolve; ++star)
        prefab_StarInfo.Instantiate({.parent = &*m_StarHolder}).SetData(star, evolve >= star);
}

Task<> HeroEvolveInfo::ClickEvolve() {
    if (!canClickEvolve || !m_Hero) co_return;
    // Blocks a second tap while this one is handled. Every path below must reach the end, where
    // the flag is set again.
    canClickEvolve = false;
    m_Status = OfflineLogic::CheckEvolveStatus(*m_Hero);
    if (m_Status.can_evolve) {
        const BaseResponse response = OfflineLogic::Evolve(m_Status, *m_Hero);
        if (response.success == 1) {
            const std::string uid = m_Hero->m_PlayerHeroUId;
            // The popup gets the hero looked up again by its id, not m_Hero.
            PopupUnlockHero2::getInstance().Show(PopupUnlockHero2::PopupType::EvolveHero, {},
                                                 DBHelper::GetDBPlayerHeroById(uid), 0, 0);
            MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_HERO, {}, {{"hero_uid", uid}});
            MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
            CallIfSet(m_OnHeroEvolve);
        } else {
            ErrorMgr::ShowError(&response);
        }
    } else {
        Toast::getInstance().showToast(ErrorMgr::getErrorCodeString(m_Status.error_code), kToastSeconds);
    }
    canClickEvolve = true;
}
