/*
 * Starts or stops a slot's particle effect, which a slot may do without.
 */
#include "events/season/panels/season_event_spin_reward_item2.h"

#include "engine/render/particle_system.h"

void SeasonEventSpinRewardItem2::ShowSpinEffect(bool on) {
    if (!spinEffect) return;
    if (on)
        spinEffect->Play();
    else
        spinEffect->Stop();
}
