#pragma once

#include "engine/scene/component.h"

class Rig;

// A scene's jaws that snap shut when something tells them to.
class JawsSpawn : public Component {
public:
    void OnStart() override;

    // A hundredth of a second later.
    void StartAction();
    void StartAnim();

    Ref<Node> m_JawObject;
    Ref<Rig> m_JawSkeleton;
};

// A zone that moves the hero's respawn point to itself when the hero walks in: when the hero's own trigger, its zone
// sensor, comes in.
class RespawnPoint : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};
