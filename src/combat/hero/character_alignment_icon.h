#pragma once

#include "data/enums/alignment_status.h"
#include "engine/scene/component.h"

class UiImage;

// The badge that times one status of a hero, its ring draining as the time runs out.
class CharacterAlignmentIcon : public Component {
public:
    // Unless continuing, the full time starts again now.
    void Activate(bool isContinue);
    void SetDuration(float time) { duration = time; }
    void SetCurrentTime(float time) { currentTime = time; }
    void UpdateProgress(float deltaTime);
    void EndBuff();
    // Off its hero and back to the pool.
    void EndObject();

    float CurrentTime() const { return currentTime; }
    float Duration() const { return duration; }
    bool IsEnded() const { return isEnded; }

    bool IS_ACTIVE = false;
    AlignmentStatus m_BuffType = AlignmentStatus::None;
    bool m_RunWhenNotActive = false;  // counts on in game time while its hero is switched out
    bool m_DeactivateOnDeath = true;
    bool m_DeactivateOnRejoin = false;  // ends when its hero takes control again
    float timeStart = 0;                // game time of the last start
    Ref<UiImage> m_ProgressImage;

private:
    float currentTime = 0;
    float duration = 0;
    bool isEnded = false;
};
