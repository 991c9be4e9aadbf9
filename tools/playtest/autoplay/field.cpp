/*
 * Builds the bot's picture of one frame, with shapes reduced to circles and boxes taken from
 * colliders. Look leads: it sets the positions of the previous look aside, reads the hero and the
 * run's own lists, then adds the level's objects and the boss arena. Track compares old and new
 * positions to get velocities. Level objects come from a list that is renewed only now and then,
 * since finding them means walking the whole scene, but their state is read at each look.
 */
#include "playtest/autoplay/field.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/hazards/e_fence.h"
#include "enemies/hazards/platforms.h"
#include "enemies/hazards/shootable_object_controller.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/traps/beam_trap.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/traps/trap_controller.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/waves/boss/boss_fence.h"
#include "engine/physics/collider.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/core/in_game_manager.h"
#include "run/drops/item_drop_controller.h"
#include "run/scene/in_game_base.h"

namespace {

// How far the unbounded axes of a map reach.
constexpr float kFarAway = 1e6f;
// A beam or a plane is read as a chain of circles this far apart, each as wide.
constexpr float kBeamLink = 0.5f;

// The bit was set by a cast to the same type, so the cast here succeeds as long as each kind is
// paired with the type it has in ComponentKinds::Of. Testing the bit first spares the cast for
// everything else.
template <class T>
void AddIf(Component& component, uint16_t kinds, ComponentKind kind, std::vector<Ref<T>>& list) {
    if (kinds & kind) list.emplace_back(dynamic_cast<T*>(&component));
}

// Gives nothing for a map that expands without end or is limited on neither axis. A map limited on
// x alone takes x from its wall positions and lets y run from -1e6 to 1e6, so one box describes
// either case.
std::optional<Rect> WallsOf(const InGameBase& run) {
    const MapControllerGenerate* map = run.GetMapController();
    if (!map || map->m_MapExpandType == MapExpandType::Infinity || (!map->m_LimitX && !map->m_LimitY)) {
        return std::nullopt;
    }
    Rect walls{{-kFarAway, -kFarAway}, {kFarAway, kFarAway}};
    if (map->m_LimitX) {
        walls.min.x = run.wallLeftPos.x;
        walls.max.x = run.wallRightPos.x;
    }
    if (map->m_LimitY) {
        walls.min.y = run.wallBotPos.y;
        walls.max.y = run.wallTopPos.y;
    }
    return walls;
}

}  // namespace

// The box of the first collider that takes part in play.
std::optional<Rect> FieldWatcher::BoundsOf(const Node& node) {
    for (const auto& component : node.Components()) {
        if (!(m_Kinds.Of(*component) & kCollider)) continue;
        // The kind bit stands for a successful cast to Collider, which is what makes the static
        // cast valid.
        const auto* collider = static_cast<const Collider*>(component.get());
        if (collider->IsInPlay()) return collider->Bounds();
    }
    return std::nullopt;
}

// Half the larger side of that box; the fallback without one.
float FieldWatcher::RadiusOf(const Node& node, float fallback) {
    const std::optional<Rect> bounds = BoundsOf(node);
    if (!bounds) return fallback;
    // A box of 2 by 1 gives a radius of 1: the circle reaches the ends of the long side and stands
    // out over the short one.
    const Vec2 size = bounds->Size();
    return std::max(size.x, size.y) / 2;
}

// In a ring of radius 10 with room 1, a point 9.5 from the centre oversteps by 0.5. In a rectangle
// the excess of both axes is added up, not measured in a straight line: 3 past the side and 4 past
// the top give 7. With open sides, x adds nothing.
float FieldArena::Overshoot(Vec2 point, float room) const {
    const Vec2 offset = point - centre;
    if (round) return std::max(0.0f, Length(offset) - (radius - room));
    const float x = sides ? std::max(0.0f, std::abs(offset.x) - (half.x - room)) : 0;
    return x + std::max(0.0f, std::abs(offset.y) - (half.y - room));
}

// Velocity is the way covered over the frame's time: 0.2 units in 0.05 seconds make 4 a second. It
// stays zero for a node that the previous look did not track, and when the frame has no length,
// which would otherwise divide by zero. The node's address is only a key and is not followed.
FieldBody FieldWatcher::Track(const Node& node, float radius, float frameSeconds) {
    FieldBody body{.position = node.Position(), .radius = radius};
    if (const auto before = m_SeenBefore.find(&node); before != m_SeenBefore.end() && frameSeconds > 0) {
        body.velocity = (body.position - before->second) / frameSeconds;
    }
    m_Seen[&node] = body.position;
    return body;
}

std::optional<Field> FieldWatcher::Look(InGameBase& run, float frameSeconds) {
    // This comes before the early returns. A look without a living hero thus leaves m_Seen empty,
    // and the next one starts from zero velocities instead of reading a jump across the gap.
    // Calling Look twice in a frame would compare the frame with itself.
    m_SeenBefore = std::exchange(m_Seen, {});
    HeroController* hero = run.m_Hero.Get();
    if (!hero || !hero->IsActive() || !hero->m_HeroData || !hero->m_HeroDataCurrent) return std::nullopt;
    if (!hero->IS_ALIVE || hero->m_HeroDataCurrent->m_HP <= 0) return std::nullopt;

    Field field;
    field.hero = hero->Position();
    field.heroRadius = RadiusOf(hero->GetNode(), field.heroRadius);
    // Stored relative to the hero, so the box can be laid over any position. Without a hit box
    // collider in play, the default of Field stays.
    if (const std::optional<Rect> box = hero->m_HitBox ? BoundsOf(hero->m_HitBox->GetNode()) : std::nullopt)
        field.heroHitBox = {box->min - field.hero, box->max - field.hero};
    field.heroSpeed = hero->m_MoveSpeed;
    // A maximum of zero or less reads as full health, which keeps the division out of reach.
    field.health = hero->m_HeroData->m_HP > 0 ? hero->m_HeroDataCurrent->m_HP / hero->m_HeroData->m_HP : 1;
    field.walls = WallsOf(run);

    for (const Ref<EnemyController>& enemy : run.m_ListEnemies) {
        if (!enemy || !enemy->IS_ALIVE || !enemy->IsActive() || enemy->IsDying()) continue;
        const uint16_t kinds = m_Kinds.Of(*enemy);
        if (kinds & kFence) continue;  // read with the arena
        const Node& node = enemy->GetNode();
        // Map objects share the run's enemy list, but belong with what stands in the way.
        auto& list = kinds & kMapObject ? field.obstacles : field.enemies;
        list.push_back(Track(node, RadiusOf(node, 0.4f), frameSeconds));
        list.back().boss = enemy->IsBoss();
    }
    for (const Ref<E_BulletController>& bullet : run.m_ListEnemyBullet) {
        if (!bullet || !bullet->IsActive()) continue;
        field.bullets.push_back(Track(bullet->GetNode(), RadiusOf(bullet->GetNode(), 0.2f), frameSeconds));
    }
    for (const Ref<ItemDropController>& drop : run.m_ListItemDrops) {
        if (!drop || !drop->IsActive() || drop->FORCE_COLLECT || drop->m_IsMagnetEffect) continue;
        field.pickups.push_back({.position = drop->Position(), .type = drop->m_ItemDropType});
    }
    for (const Ref<TrapController>& trap : run.m_ListTraps) {
        // IS_ACTIVE is the trap's own state, apart from being active in the scene; both must hold
        // for it to count.
        if (!trap || !trap->IS_ACTIVE || !trap->IsActive()) continue;
        // Filled in without Track, as are the level's objects and the posts, so their velocity
        // stays zero.
        field.traps.push_back({.position = trap->Position(), .radius = RadiusOf(trap->GetNode(), 0.5f)});
    }
    // The poison that enemies leave on the ground is as plain to see as a trap.
    for (Node* parent : {&InGameManager::GetEnemyFXParent(), &InGameManager::GetEnemyBulletParent()}) {
        for (const Ref<E_PoisonousSmoke>& cloud : parent->GetAllInChildren<E_PoisonousSmoke>()) {
            if (!cloud->IS_ACTIVE) continue;
            field.traps.push_back({.position = cloud->Position(), .radius = RadiusOf(cloud->GetNode(), 0.5f)});
        }
    }
    ReadLevelObjects(field);
    ReadArena(run, field);
    return field;
}

// What the level itself laid on the map: its holes and armed beams are dangers, its crates, signals, blocks and planes
// stand in the way.
void FieldWatcher::ReadLevelObjects(Field& field) {
    constexpr int kLooksBetweenWalks = 60;
    const LevelObjects& level = m_LevelObjects;
    // The counter starts at 0, so the first look walks the scene; set to 60, it brings the next
    // walk 61 looks later. An object that appears or becomes active in between goes unseen until
    // then.
    if (m_LooksSinceLevelWalk-- <= 0) {
        m_LooksSinceLevelWalk = kLooksBetweenWalks;
        WalkLevel();
    }
    // The lists can be up to 60 looks old, so each object is tested again for being there and
    // active.
    for (const Ref<ChasmController>& chasm : level.chasms) {
        if (!chasm || !chasm->IsActive()) continue;
        if (const std::optional<Rect> hole = BoundsOf(chasm->GetNode())) field.holes.push_back(*hole);
    }
    for (const Ref<BeamTrap>& beam : level.beams) {
        if (!beam || !beam->IsActive() || !beam->IS_ACTIVE) continue;
        // A beam of height 2 becomes five circles, at 0, 0.5, 1, 1.5 and 2 above its position.
        // Each has radius 0.5, so neighbours overlap and leave no gap.
        for (float along = 0; along <= beam->m_Height; along += kBeamLink)
            field.traps.push_back({.position = beam->Position() + Vec2{0, along}, .radius = kBeamLink});
    }
    for (const Ref<ShootableObjectController>& object : level.shootables) {
        if (object && object->IsActive() && object->m_HP > 0)
            field.obstacles.push_back({.position = object->Position(), .radius = 0.4f});
    }
    for (const Ref<DestructBlock>& block : level.blocks) {
        if (block && block->IsActive())
            field.obstacles.push_back({.position = block->Position(), .radius = RadiusOf(block->GetNode(), 0.4f)});
    }
    for (const Ref<ReflexPlane>& plane : level.planes) {
        if (!plane || !plane->IsActive()) continue;
        const float half = RadiusOf(plane->GetNode(), 1.5f);
        // The circles follow the plane's own right axis, so a turned plane is covered along its
        // slant. A half of 1.5 gives seven of them, from -1.5 to 1.5.
        for (float along = -half; along <= half; along += kBeamLink)
            field.obstacles.push_back(
                {.position = plane->Position() + plane->GetNode().Right() * along, .radius = kBeamLink});
    }
}

// Finds the level's objects of each kind in the order of the scene, active ones below active parents only.
void FieldWatcher::WalkLevel() {
    // Gathered afresh and moved in at the end, so that objects no longer found drop out of the
    // lists.
    LevelObjects found;
    for (const Node* root : RootNodes()) {
        if (!root->IsActiveSelf()) continue;
        root->ForEachInTree(Inactive::Skip, [&](const Node& node) {
            for (const auto& owned : node.Components()) {
                Component& component = *owned;
                const uint16_t kinds = m_Kinds.Of(component);
                if (!kinds) continue;
                // Each kind is tried on its own, since a mask may hold several bits. A component
                // with only the collider, fence or map object bit passes the test above but lands
                // in no list.
                AddIf(component, kinds, kChasm, found.chasms);
                AddIf(component, kinds, kBeam, found.beams);
                AddIf(component, kinds, kShootable, found.shootables);
                AddIf(component, kinds, kBlock, found.blocks);
                AddIf(component, kinds, kPlane, found.planes);
            }
        });
    }
    m_LevelObjects = std::move(found);
}

void FieldWatcher::ReadArena(const InGameBase& run, Field& field) {
    const MapControllerGenerate* map = run.GetMapController();
    const BossFence* fence = map ? map->m_BossFence.Get() : nullptr;
    if (!fence) return;
    for (const Ref<E_Fence>& post : fence->m_ListFence) {
        if (!post || !post->IS_ALIVE || !post->IsActive()) continue;
        field.posts.push_back({.position = post->Position(), .radius = RadiusOf(post->GetNode(), 0.4f)});
    }
    // A fence whose posts are all dead or inactive confines nobody, so the arena is set only while
    // a post still stands.
    if (field.posts.empty()) return;
    field.arena = FieldArena{.centre = fence->m_CenterPos,
                             .round = fence->m_IsCircularFence,
                             .radius = static_cast<float>(fence->m_CircularRadius),
                             .half = {fence->m_HalfWidth, fence->m_HalfHeight},
                             .sides = fence->m_HasSide};
}
