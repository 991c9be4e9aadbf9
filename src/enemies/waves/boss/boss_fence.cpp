/*
 * Builds and removes the ring or rectangle of posts round a boss fight. A raise moves the fence
 * node, copies its position into m_CenterPos, computes the places from that centre and spawns a
 * pooled enemy at each one. m_ListFence remembers the raised posts until the tear-down kills them.
 * The preview methods use the same place calculations but leave the live posts and their damage
 * alone.
 */
#include "enemies/waves/boss/boss_fence.h"

#include <algorithm>
#include <cmath>

#include "combat/hero/hero_controller.h"
#include "enemies/hazards/e_fence.h"
#include "enemies/units/enemy_placement.h"
#include "engine/scene/pool.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr const char* kPostPath = "Prefabs/GamePlay/Characters/Enemy/";
constexpr int kPostPool = 100;
constexpr float kTearDownDamage = 1000;

}  // namespace

void BossFence::OnCreate() {
    LoadPrefabs();
}

// Has to run before a raise, since SpawnFenceOBJ places copies of the template found here. It also
// clears preview markers left in the map.
void BossFence::LoadPrefabs() {
    m_FencePrefabs = Prefab<E_Fence>::Find(std::string(kPostPath) +
                                           (m_FenceType == FenceType::Thorn ? "ThornFence" : "WoodenFence"));
    if (m_FencePrefabs) GamePrefabManager::CreateRecyleBin(m_FencePrefabs, kPostPool);
    if (m_TestFenceContainer) m_TestFenceContainer->DestroyChildren();
}

void BossFence::RaiseForFight(Vec2 heroPos, float minX, float maxX, bool mapLimitsX) {
    // With walls at -10 and 30 the centre is x = 10, wherever the hero stands.
    const float x = mapLimitsX ? minX + (maxX - minX) * 0.5f : heroPos.x;
    // Integer division drops the fraction: radius 10 gives 6, while a rectangle with half-height
    // 10 moves 6.67 ahead.
    const int ringAhead = 2 * m_CircularRadius / 3;  // a ring's offset is in whole units
    const float ahead = m_IsCircularFence ? static_cast<float>(ringAhead) : 2 * m_HalfHeight / 3;
    GetNode().SetPosition({x, heroPos.y + ahead});
    // Reads the node's position, so it follows SetPosition.
    ResetFence();
    ShowFence();
}

void BossFence::TearDown() {
    YieldExp();
    HideFence();
}

void BossFence::ResetFence() {
    m_CenterPos = GetNode().Position();
}

void BossFence::ShowFence() {
    GetNode().SetActive(true);
    if (m_IsCircularFence) {
        CreateFenceInCircular();
    } else {
        CreateFenceInRectangular();
    }
}

void BossFence::HideFence() {
    GetNode().SetActive(false);
}

void BossFence::YieldExp() {
    for (const Ref<E_Fence>& post : m_ListFence) {
        if (post) post->DoDie(kTearDownDamage, DamType::Bullet, true);
    }
    // Dead posts are forgotten, so the next tear-down does not kill them again once the pool has
    // reused them.
    m_ListFence.clear();
}

// Spreads the posts evenly over a full turn, starting to the right of the centre. Four posts at
// radius 10 stand at (10, 0), (0, 10), (-10, 0) and (0, -10) from it. A count of zero gives no
// places, as the loop never runs.
std::vector<Vec2> BossFence::CircularPlaces() const {
    std::vector<Vec2> places;
    const float step = 6.2831855f / static_cast<float>(m_CircularNum);
    for (int i = 0; i < m_CircularNum; ++i) {
        const float angle = step * static_cast<float>(i);
        places.push_back(m_CenterPos + Vec2{std::cos(angle), std::sin(angle)} * static_cast<float>(m_CircularRadius));
    }
    return places;
}

// Works row by row from the bottom left, with posts on the corners. Both counts must be at least
// 2, because the steps divide by the count less one; the callers check this. Half-sizes of 10 with
// 5 by 5 posts give steps of 5, so 16 places with side walls and 10 without.
std::vector<Vec2> BossFence::RectangularPlaces() const {
    std::vector<Vec2> places;
    const float dy = 2 * m_HalfHeight / static_cast<float>(m_VerticalNum - 1);
    const float dx = 2 * m_HalfWidth / static_cast<float>(m_HorizontalNum - 1);
    for (int row = 0; row < m_VerticalNum; ++row) {
        const float y = m_CenterPos.y - m_HalfHeight + static_cast<float>(row) * dy;
        const bool edge = row == 0 || row == m_VerticalNum - 1;
        if (!edge && !m_HasSide) continue;
        for (int column = 0; column < m_HorizontalNum; ++column) {
            if (!edge && column != 0 && column != m_HorizontalNum - 1) continue;
            places.push_back({m_CenterPos.x - m_HalfWidth + static_cast<float>(column) * dx, y});
        }
    }
    return places;
}

void BossFence::PrepareRaise() {
    m_CenterPos = GetNode().Position();
    if (m_FenceContainer) {
        // Works on a local copy of the list, so a despawn that takes a post out of the container
        // cannot upset the loop.
        const std::vector<Node*> children = m_FenceContainer->Children();
        for (Node* child : children) {
            if (child->Get<E_Fence>()) Pool::Despawn(*child);
        }
    }
    // Outside a mission the posts keep the damage of the last raise.
    const RunScene* scene = RunField::HasRun() ? RunField::Scene() : nullptr;
    // A scale of 2 gives each post 10 damage. This is set before RaiseAt because SpawnFenceOBJ
    // copies it into the post's stats.
    if (scene && scene->HasMission()) dmgFence = RunField::State().CalcEnemyScaleState() * 5;
}

void BossFence::RaiseAt(const std::vector<Vec2>& places) {
    for (const Vec2 place : places) {
        E_Fence* post = SpawnFenceOBJ(place);
        // The pool can hand back a post that is still listed from an earlier raise, since
        // PrepareRaise despawns posts without clearing the list.
        if (post && std::ranges::find(m_ListFence, Ref<E_Fence>(post)) == m_ListFence.end())
            m_ListFence.emplace_back(post);
    }
}

void BossFence::CreateFenceInCircular() {
    if (!m_IsCircularFence) return;
    PrepareRaise();
    RaiseAt(CircularPlaces());
}

void BossFence::CreateFenceInRectangular() {
    if (m_IsCircularFence || m_HorizontalNum < 2 || m_VerticalNum < 2) return;
    PrepareRaise();
    RaiseAt(RectangularPlaces());
}

E_Fence* BossFence::SpawnFenceOBJ(Vec2 position) {
    const EnemyPlacement stats{
        .hp = 0, .dmgShoot = dmgFence, .dmgMelee = dmgFence, .moveSpeed = 0, .groupId = GetNode().InstanceId()};
    const Ref<EnemyController> placed =
        PlaceEnemy(m_FencePrefabs, position, stats, [](EnemyController& post) { post.m_ScaleSpeed = 1; });
    E_Fence* post = placed ? dynamic_cast<E_Fence*>(placed.Get()) : nullptr;
    if (!post) return nullptr;
    if (RunField::HasRun() && RunField::Hero()) post->m_Hero = RunField::Hero();
    // Under the container, the post can be found and despawned by the next PrepareRaise.
    if (m_FenceContainer) post->GetNode().SetParent(m_FenceContainer.Get());
    return post;
}

void BossFence::PreviewAt(const std::vector<Vec2>& places) {
    if (!m_TestFenceOBJ || !m_TestFenceContainer) return;
    // Old markers go first, so repeated previews do not pile up.
    m_TestFenceContainer->DestroyChildren();
    for (const Vec2 place : places) {
        m_TestFenceOBJ.Instantiate({.position = place, .parent = m_TestFenceContainer.Get()});
    }
}

void BossFence::CreateFenceInCircularTest() {
    if (!m_IsCircularFence) return;
    m_CenterPos = GetNode().Position();
    PreviewAt(CircularPlaces());
}

void BossFence::CreateFenceInRectangularTest() {
    if (m_IsCircularFence || m_HorizontalNum < 2 || m_VerticalNum < 2) return;
    m_CenterPos = GetNode().Position();
    PreviewAt(RectangularPlaces());
}
