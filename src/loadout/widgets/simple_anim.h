#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Rig;
class TrackEntry;

// Relays one named event of a rig on screen to an action: the power toast grows its number at the "power" beat.
class SimpleAnim : public Component {
public:
    Ref<Rig> skelGraphic;
    std::string animName = "idle";
    std::string eventName = "power";
    Action<> OnAnimEvent;

    // Runs the action at once; it plays nothing itself.
    void ShowAnim() { CallIfSet(OnAnimEvent); }
    void SetRepeatAnim(const std::string& name);

protected:
    void OnStart() override;

private:
    void OnEvent(const TrackEntry& entry, std::string_view event);
};
