/*
 * Puts a living unit to sleep or blinds it, and lifts that again through a delayed call under a
 * fixed name.
 */
#include "combat/hero/character_base.h"

void CharacterBase::DoSleepStart(float timeSleep) {
    if (!IS_ALIVE) return;
    IS_SLEEPING = true;
    Invoke("DoSleepEnd", timeSleep, [this] { DoSleepEnd(); });
}

void CharacterBase::DoSleepEnd() {
    // The end may also be called early; the pending call is dropped, or it could cut a later sleep
    // short.
    CancelInvoke("DoSleepEnd");
    IS_SLEEPING = false;
}

void CharacterBase::DoBlindStart(float timeBlind) {
    if (!IS_ALIVE) return;
    IS_BLINDING = true;
    Invoke("DoBlindEnd", timeBlind, [this] { DoBlindEnd(); });
}

void CharacterBase::DoBlindEnd() {
    CancelInvoke("DoBlindEnd");
    IS_BLINDING = false;
}

const char* CharacterStates::ToString(int state) {
    switch (state) {
        case Idle:
            return "IDLE";
        case Walk:
            return "WALK";
        case Jump:
            return "JUMP";
        default:
            return "UNKNOWN";
    }
}
