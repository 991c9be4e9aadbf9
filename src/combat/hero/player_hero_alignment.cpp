#include "combat/hero/player_hero_alignment.h"

#include "combat/hero/hero_controller.h"
#include "data/modes/mode_row.h"
#include "rules/field/run_field.h"
#include "run/core/in_game_manager.h"

void PlayerHeroAlignment::Inflict(AlignmentStatus status, float time) {
    if (!RunField::HasRun()) return;
    InGameManager& run = InGameManager::getInstance();
    if (ModeRows::Current().party) {
        for (const Ref<HeroController>& hero : run.m_ListHeroParty) {
            if (hero) hero->AddBuff(status, time);
        }
    } else if (run.m_Hero) {
        run.m_Hero->AddBuff(status, time);
    }
}
