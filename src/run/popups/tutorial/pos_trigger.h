#pragma once

#include <vector>

#include "engine/scene/component.h"

class BoxCollider;
class PosTriggerManager;

// A marker in a level that reports, once a run, that the hero got that far.
class PosTrigger : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<BoxCollider> m_Collider;
    int m_Number = 0;  // from 1, left to right
    Ref<PosTriggerManager> m_Manager;
};

// The parent of a level's markers: it numbers them from left to right and names them after their numbers.
class PosTriggerManager : public Component {
public:
    void OnCreate() override { Renumber(); }
    // Markers closer than a thousandth of a unit count as level, in no fixed order.
    void Renumber();

    std::vector<Ref<PosTrigger>> m_ListPos;
};
