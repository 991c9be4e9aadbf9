/*
 * Freezes the hero and raises the perk-popup flag, then undoes both. Without a hero only the flag
 * changes. Holds are not counted: one Release ends them all.
 */
#include "run/offers/hero_hold.h"

#include "combat/hero/hero_controller.h"
#include "run/core/in_game_manager.h"

namespace HeroHold {

void Hold() {
    InGameManager::IS_SHOWING_POPUP_PERK = true;
    if (HeroController* hero = InGameManager::getInstance().m_Hero.Get()) {
        hero->StopControl();
        hero->SetRigidbodyStatic();
    }
}

void Release() {
    if (HeroController* hero = InGameManager::getInstance().m_Hero.Get()) {
        hero->StartControl(false);
        hero->SetRigidbodyDynamic();
    }
    InGameManager::IS_SHOWING_POPUP_PERK = false;
}

}  // namespace HeroHold
