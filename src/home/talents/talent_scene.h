#pragma once

#include "foundation/scenes/my_scene.h"

// The talents as a scene of their own, under the header, for a way in from outside the home: the same screen as the
// Talent tab, and the header's back arrow goes home.
class TalentScene : public MyScene {
public:
    void OnCreate() override;
    void OnClickBack();
};
