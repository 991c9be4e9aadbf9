#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class AudioSource;
class Rig;
class TrackEntry;

// Plays a clip on its own source whenever the rig beside it reaches an event of one name, a little higher or lower
// each time so that a repeated step or swing does not drone. Like every effect, it is silent while sound is off.
class HandleEventWithAudio : public Component {
public:
    Ref<Rig> skeletonAnimation;
    std::string eventName;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClip;
    float basePitch = 1;
    float randomPitchOffset = 0.1f;
    bool logDebugMessage = false;

    void OnStart() override;

private:
    void OnEvent(const TrackEntry& entry, std::string_view name);

    // Empty when no animation of the rig has the event.
    std::string eventData;
};
