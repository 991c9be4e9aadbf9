#pragma once

#include <vector>

#include "data/levels/enemy_group_model.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

// The level tool that lays out a group's formation: one pose figure per member, moved about by hand, and read back
// as the group's offsets.
class EnemyFormationConfig : public Component {
public:
    // One more figure of the group's kind, at the middle.
    void AddEnemy();
    // The formation becomes the figures' places, in order.
    void UpdatePosition();
    // The figures move to the formation's places; there must be a figure for each.
    void UpdatePositionByData();
    void ResetFormation();

    Shared<EnemyGroupModel> enemyGroupData = MakeShared<EnemyGroupModel>();
    std::vector<Ref<Node>> enemyList;
    Ref<Node> enemyContainer;
};
