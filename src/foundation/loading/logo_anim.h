#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Rig;
class TrackEntry;

// An animated emblem that plays one animation once and tells when it is done, or plays one and then loops another.
// The screen that holds it starts it.
class LogoAnim : public Component {
public:
    void OnStart() override;

    // Plays once; the finish callback runs when it completes.
    void ShowAnim(std::string_view name, Action<> onFinish);
    // Loops from now on, with no cross-fade and no finish callback.
    void SetRepeatAnim(std::string_view name);
    void ShowAnimAndRepeat(std::string_view first, std::string next);

    Ref<Rig> skelGraphic;
    // Runs once, at the completion of whatever the rig plays next.
    Action<> OnAnimFinish;

private:
    void OnComplete(const TrackEntry& entry);
};
