/*
 * Counts one status's time down and drains its ring. EndBuff only marks it as run out; the object
 * stays until EndObject is called.
 */
#include "combat/hero/character_alignment_icon.h"

#include "engine/scene/pool.h"
#include "engine/time/time.h"
#include "engine/ui/ui_image.h"

void CharacterAlignmentIcon::Activate(bool isContinue) {
    isEnded = false;
    IS_ACTIVE = true;
    if (isContinue) return;
    timeStart = Time::Now();
    currentTime = duration;
}

void CharacterAlignmentIcon::UpdateProgress(float deltaTime) {
    if (!IS_ACTIVE) return;
    // Comes before the division below, so a zero duration ends at once. With 3 of 4 s left the
    // ring is filled to 0.75.
    if (duration <= 0) return EndBuff();
    if (isEnded) return;
    currentTime -= deltaTime;
    if (m_ProgressImage) m_ProgressImage->SetFillAmount(currentTime / duration);
    if (currentTime <= 0) EndBuff();
}

void CharacterAlignmentIcon::EndBuff() {
    IS_ACTIVE = false;
    isEnded = true;
}

void CharacterAlignmentIcon::EndObject() {
    GetNode().SetParent(nullptr);
    Pool::Despawn(GetNode());
}
