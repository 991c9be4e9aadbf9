/*
 * Without a run the call is dropped; with one, the status goes through AddBuff, and null party
 * entries or a missing hero are passed over.
 */
#include "combat/hero/player_hero_alignment.h"

#include "combat/hero/hero_controller.h"
#include "data/modes/mode_row.h"
#include "rules/field/run_field.h"

void PlayerHeroAlignment::Inflict(AlignmentStatus status, float time) {
    if (!RunField::HasRun()) return;
    if (ModeRows::Current().party) {
        for (const Ref<HeroController>& hero : RunField::Party()) {
            if (hero) hero->AddBuff(status, time);
        }
    } else if (HeroController* hero = RunField::Hero()) {
        hero->AddBuff(status, time);
    }
}
