#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "data/enums/drop_types.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "playtest/autoplay/kinds.h"

class BeamTrap;
class ChasmController;
class DestructBlock;
class InGameBase;
class Node;
class ReflexPlane;
class ShootableObjectController;

// Something on the field that may move: where it stands, how fast it went since it was last seen, how big it is.
struct FieldBody {
    Vec2 position{0, 0};
    Vec2 velocity{0, 0};
    float radius = 0.3f;
    bool boss = false;
};

struct FieldPickup {
    Vec2 position{0, 0};
    ItemDropType type = ItemDropType::Exp;
};

// The wall of posts round a boss fight: a ring, or a rectangle whose sides may be open.
struct FieldArena {
    Vec2 centre{0, 0};
    bool round = true;
    float radius = 0;
    Vec2 half{0, 0};
    bool sides = true;

    // How far a point stands outside the arena shrunk by `room`; 0 inside.
    float Overshoot(Vec2 point, float room) const;
};

// What a player sees of a run in one frame, read from the run's public state only.
struct Field {
    Vec2 hero{0, 0};
    float heroRadius = 0.3f;
    float heroSpeed = 0;  // world units a second, as the hero's stats say
    float health = 1;     // of the most
    std::vector<FieldBody> enemies;
    std::vector<FieldBody> bullets;
    std::vector<FieldBody> obstacles;  // loot boxes, the level's crates, blocks and planes: what stands in the way
    std::vector<FieldBody> posts;      // of the arena's wall, which hurt on touch
    std::vector<FieldBody> traps;      // armed ones, which act on the hero when it steps on them
    std::vector<Rect> holes;           // the level's drops, which take the hero as soon as its hit box touches them
    // The hero's hit box, from where the hero stands: it reaches above the feet.
    Rect heroHitBox{{-0.3f, -0.3f}, {0.3f, 0.3f}};
    std::vector<FieldPickup> pickups;
    // The walls of a map that is bounded on an axis; the unbounded axes reach far out.
    std::optional<Rect> walls;
    std::optional<FieldArena> arena;
};

// Reads the field frame after frame, and works out velocities from where each thing stood the frame before.
class FieldWatcher {
public:
    // None while no hero is alive in a run.
    std::optional<Field> Look(InGameBase& run, float frameSeconds);

private:
    FieldBody Track(const Node& node, float radius, float frameSeconds);
    std::optional<Rect> BoundsOf(const Node& node);
    float RadiusOf(const Node& node, float fallback);
    void ReadArena(const InGameBase& run, Field& field);
    void ReadLevelObjects(Field& field);
    void WalkLevel();

    std::unordered_map<const Node*, Vec2> m_Seen, m_SeenBefore;
    // What the level laid on the map, found by a walk of the whole scene: a walk a second, its objects read each look.
    struct LevelObjects {
        std::vector<Ref<ChasmController>> chasms;
        std::vector<Ref<BeamTrap>> beams;
        std::vector<Ref<ShootableObjectController>> shootables;
        std::vector<Ref<DestructBlock>> blocks;
        std::vector<Ref<ReflexPlane>> planes;
    } m_LevelObjects;
    int m_LooksSinceLevelWalk = 0;
    ComponentKinds m_Kinds;
};
