#pragma once

#include <string>

#include "engine/scene/component.h"

class Rig;

// Plays an intro and then a loop on a figure of the map and one of a screen, whichever are set.
class AutoLoopAnim : public Component {
public:
    Ref<Rig> skeletonAnimation;
    Ref<Rig> skeletonGraphic;
    std::string anim_start;
    std::string anim_loop;
    // The intro and then the loop; otherwise only the intro, or only the loop.
    bool playBoth = true;
    bool onlyPlayStart = false;
    bool onlyPlayIdle = false;

    void OnStart() override { PlayAnim(); }

    void PlayAnim();

private:
    void PlayOn(Rig& rig) const;
};

// Loops a piece of scenery's animation from a random moment of its first two seconds, so that copies side by side do
// not move in step.
class EvnAnim : public Component {
public:
    // The rig on the same node unless set.
    Ref<Rig> m_Anim;
    // What the rig plays when it is made, unless set.
    std::string m_AnimName;

    void OnCreate() override;
    void OnStart() override;

private:
    Routine StartLater(float delay);
};
