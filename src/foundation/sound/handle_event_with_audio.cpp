/*
 * Listens to a rig's animation events and plays one clip, slightly detuned, when the chosen event
 * fires.
 */
#include "foundation/sound/handle_event_with_audio.h"

#include "engine/animation/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/util/simple_log.h"

void HandleEventWithAudio::OnStart() {
    if (!audioSource || !skeletonAnimation) return;
    const RigData* data = skeletonAnimation->Data();
    if (!data) return;
    for (const RigAnimation& animation : data->animations) {
        // One animation with the event is enough; if none has it, eventData stays empty and
        // OnEvent plays nothing.
        if (animation.EventTime(eventName)) eventData = eventName;
    }
    skeletonAnimation->m_OnEvent.Add(this, &HandleEventWithAudio::OnEvent);
}

void HandleEventWithAudio::OnEvent(const TrackEntry&, std::string_view name) {
    if (logDebugMessage) SimpleLog::Log("Event fired! " + std::string(name));
    if (eventData.empty() || name != eventData || !SoundManager::getInstance().IsSoundOn()) return;
    // Drawn from basePitch afresh, so shifts never add up: 1 with an offset of 0.1 stays within
    // 0.9 to 1.1.
    audioSource->m_Playback.pitch = basePitch + Random::Cosmetic().Range(-randomPitchOffset, randomPitchOffset);
    audioSource->m_Playback.clip = audioClip;
    audioSource->Play();
}
