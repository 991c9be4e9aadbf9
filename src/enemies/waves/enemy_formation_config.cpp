/*
 * Lets a group's formation be laid out by hand: figures are added under a container, and their
 * local places are copied into the group's record or set again from it.
 */
#include "enemies/waves/enemy_formation_config.h"

#include "foundation/loaders/templates.h"

void EnemyFormationConfig::AddEnemy() {
    Node& container = enemyContainer ? *enemyContainer : GetNode();
    const EnemyGroupModel& data = *enemyGroupData;
    const Prefab<> pose = GameUtils::LoadPrefabZombiePose(data.m_EnemyClass, data.m_BossClass);
    // A kind without a pose figure still gets a place to move about.
    Node& figure =
        pose ? pose.Instantiate({.parent = &container})
             : container.AddChild(data.IsBossGroup() ? EnumName(data.m_BossClass) : EnumName(data.m_EnemyClass));
    figure.SetLocalPosition({0, 0});
    figure.SetLocalScale(1);
    enemyList.emplace_back(figure);
}

void EnemyFormationConfig::UpdatePosition() {
    std::vector<Vec2> formation;
    for (const Ref<Node>& figure : enemyList) {
        // Missing figures are passed over and the offsets close up: with the second of three gone,
        // the record holds two.
        if (figure) formation.push_back(figure->LocalPosition());
    }
    enemyGroupData->m_FormationPos = std::move(formation);
}

void EnemyFormationConfig::UpdatePositionByData() {
    const std::vector<Vec2>& formation = enemyGroupData->m_FormationPos;
    // Pairs places with figures by index and stops at the shorter list, so a third place with only
    // two figures is left out.
    for (size_t i = 0; i < formation.size() && i < enemyList.size(); ++i) {
        if (enemyList[i]) enemyList[i]->SetLocalPosition(formation[i]);
    }
}

void EnemyFormationConfig::ResetFormation() {
    enemyGroupData->m_FormationPos.clear();
    enemyList.clear();
    if (enemyContainer) enemyContainer->DestroyChildren();
}
