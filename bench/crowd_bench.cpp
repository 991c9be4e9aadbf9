// A crowd presses towards the middle while shots fly out through it: once in the engine, once in bare Box2D.

#include <benchmark/benchmark.h>

#include "engine/animation/rig.h"
#include "engine/core/services.h"
#include "engine/physics/box2d_types.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "foundation/world/draw_order.h"
#include "foundation/world/layers.h"
#include "meter.h"

namespace {

constexpr int kEnemies = 600;
constexpr float kEnemyRadius = 0.3f;
constexpr float kEnemySpeed = 1.5f;
// Shots in flight at once. At 50 steps a second 200 / 50 = 4 leave on each step, so this must stay
// a multiple of kStepsPerSecond for the division to lose nothing.
constexpr int kShots = 200;
constexpr float kShotRadius = 0.15f;
constexpr float kShotSpeed = 10;
constexpr int kGems = 1000;

constexpr int kFramesPerSecond = 60;
constexpr int kStepsPerSecond = 50;
// A shot lives for a second.
constexpr int kShotsPerStep = kShots / kStepsPerSecond;
constexpr int kWarmUpSeconds = 10;
// Serves both as the iteration count and as the divisor of the counters, since one iteration plays
// one second.
constexpr int kMeasuredSeconds = 10;

// Spreads things evenly over a disc, like the seeds of a sunflower.
Vec2 Heading(int index) {
    // The index wraps so that the angle stays small enough for a float to hold precisely as the
    // shot count grows. 3600 * 137.5 is 495000 degrees, exactly 1375 full turns, so the wrap
    // leaves no jump in the sequence.
    return FromAngle(static_cast<float>(index % 3600) * 137.5f);
}

// The square root keeps the density even, as the area covered then grows in step with the index.
// Adding 1 keeps the first item off the middle, where an enemy would have no direction to walk in.
Vec2 Scattered(int index, float spacing) {
    return Heading(index) * spacing * std::sqrt(static_cast<float>(index + 1));
}

// Both crowds steer by this one function, so that they differ in what moves the bodies and not in
// where they are sent.
Vec2 ChaseVelocity(Vec2 position) {
    return Normalized(-position) * kEnemySpeed;
}

// Sets the velocity anew on each fixed step, so a push from a neighbour does not carry over into
// the next one. m_Body must be assigned before the first step.
struct Chaser : Component {
    void FixedUpdate() override { m_Body->SetVelocity(ChaseVelocity(Position())); }
    void OnCollisionEnter(const Collision&) override { ++m_Bumps; }

    Ref<Body> m_Body;
    int m_Bumps = 0;
};

struct Sensor : Component {
    void OnTriggerEnter(Collider&) override { ++m_Touches; }

    int m_Touches = 0;
};

// Keeps its shots in a ring: shot 203 goes into slot 3 and first despawns shot 3, fired a second
// earlier. During the first 200 shots the slots are still empty.
struct Gun : Component {
    void FixedUpdate() override {
        for (int i = 0; i < kShotsPerStep; ++i, ++m_Fired) {
            Ref<Body>& shot = m_Flying[m_Fired % kShots];
            if (shot) Pool::Despawn(shot->GetNode());
            shot = m_Shot.Spawn({0, 0}, AngleOf(Heading(m_Fired)));
            shot->SetVelocity(Heading(m_Fired) * kShotSpeed);
        }
    }

    Prefab<Body> m_Shot = Prefab<Body>::Load("Bench/Shot");
    std::array<Ref<Body>, kShots> m_Flying;
    int m_Fired = 0;
};

// Adds no Body: a shot brings its own, an enemy's Touch node sits under the enemy that has one,
// and gems, hero and collector go without.
void AddSensor(Node& node, int layer, float radius) {
    node.SetLayer(layer);
    node.Add<CircleCollider>(radius, Collider::Trigger);
    node.Add<Sensor>();
}

// Kinematic, so a shot keeps the velocity that Gun gives it and contacts do not slow it.
void BuildShot(Body& body) {
    body.SetType(BodyType::Kinematic);
    AddSensor(body.GetNode(), Layers::HeroBullet, kShotRadius);
    body.GetNode().Add<SpriteRenderer>(Sprite::Load("examples/knight#weapon"), DrawOrder::kHeroShot);
}
// The name must match the one that Gun loads.
GV_TEMPLATE("Bench/Shot", BuildShot);

class EngineCrowd {
public:
    // `cluttered` adds what a late run has on top: two triggers on each enemy, and a floor full of gems.
    explicit EngineCrowd(bool cluttered) {
        // The orc stands twice, so of 600 enemies 300 are orcs, 150 knights and 150 golems.
        constexpr const char* kRigs[] = {"examples/orc", "examples/knight", "examples/orc", "examples/golem"};
        for (int i = 0; i < kEnemies; ++i) {
            Node& enemy = Node::Create("Enemy");
            enemy.SetLayer(Layers::Enemy);
            enemy.SetPosition(Scattered(i, 0.4f));
            enemy.Add<Chaser>().m_Body = enemy.Add<Body>();
            enemy.Add<CircleCollider>(kEnemyRadius);
            Rig& rig = enemy.AddChild("Figure").Add<Rig>(kRigs[i % std::size(kRigs)], "run");
            rig.SetSortingOrder(DrawOrder::kCharacter);
            if (!cluttered) continue;
            AddSensor(enemy.AddChild("Touch"), Layers::Hazard, 0.35f);
            Node& hitBox = enemy.AddChild("HitBox", {0, 0.3f});
            hitBox.SetLayer(Layers::Enemy);
            hitBox.Add<BoxCollider>(Vec2{0.5f, 0.8f}, Collider::Trigger);
        }
        if (cluttered) {
            for (int i = 0; i < kGems; ++i) {
                Node& gem = Node::Create("Gem");
                // The gems reach out to 0.3 * sqrt(1000), about 9.5, nearly as far as the enemies'
                // starting places.
                gem.SetPosition(Scattered(i, 0.3f));
                AddSensor(gem, Layers::ItemDrop, 0.2f);
            }
            AddSensor(Node::Create("Hero"), Layers::Hero, 0.4f);
            AddSensor(Node::Create("Collector"), Layers::Collector, 1.5f);
        }
        Node::Create("Gun").Add<Gun>();
        Node::Create("Camera").Add<Camera>(9);
    }

    // The frame length is fixed and not read from a clock, so a simulated second is the same work
    // on a slow machine.
    void RunFrame() { m_World.Tick(1.0f / kFramesPerSecond); }
    void RunSecond() {
        for (int frame = 0; frame < kFramesPerSecond; ++frame) RunFrame();
    }

private:
    World m_World;
};

// The baseline: the same starting places, radii, speeds and firing order as EngineCrowd's, but no
// nodes, rigs or callbacks.
class BareCrowd {
public:
    BareCrowd() {
        for (int i = 0; i < kEnemies; ++i) m_Enemies.push_back(Add(Scattered(i, 0.4f), false));
        for (int i = 0; i < kShots; ++i) m_Shots.push_back(Add({0, 0}, true));
    }

    void RunSecond() {
        for (int step = 0; step < kStepsPerSecond; ++step) {
            for (b2Body* enemy : m_Enemies) {
                enemy->SetLinearVelocity(ToBox2d(ChaseVelocity(FromBox2d(enemy->GetPosition()))));
            }
            for (int i = 0; i < kShotsPerStep; ++i, ++m_Fired) {
                b2Body* shot = m_Shots[m_Fired % kShots];
                // A shot is moved back to the middle and sent off again, where the engine's Gun
                // despawns and spawns. No body is created or destroyed after the constructor, so
                // the stored pointers stay valid.
                shot->SetTransform(b2Vec2_zero, 0);
                shot->SetLinearVelocity(ToBox2d(Heading(m_Fired) * kShotSpeed));
            }
            m_World.Step(1.0f / kStepsPerSecond, Physics::kVelocityIterations, Physics::kPositionIterations);
        }
    }

private:
    b2Body* Add(Vec2 position, bool isShot) {
        b2BodyDef definition;
        definition.type = isShot ? b2_kinematicBody : b2_dynamicBody;
        definition.position = ToBox2d(position);
        definition.fixedRotation = true;
        // The shape may be a local, since CreateFixture makes its own copy.
        b2CircleShape circle;
        circle.m_radius = isShot ? kShotRadius : kEnemyRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        fixture.friction = 0;
        fixture.isSensor = isShot;
        b2Body* body = m_World.CreateBody(&definition);
        body->CreateFixture(&fixture);
        return body;
    }

    b2World m_World{b2Vec2_zero};
    std::vector<b2Body*> m_Enemies;
    std::vector<b2Body*> m_Shots;
    int m_Fired = 0;
};

// Times the plain crowd in both worlds. Both are warmed up equally, so that the measurement starts
// with the same number of seconds behind each.
void Crowd(benchmark::State& state) {
    EngineCrowd engine(false);
    BareCrowd bare;
    for (int second = 0; second < kWarmUpSeconds; ++second) {
        engine.RunSecond();
        bare.RunSecond();
    }
    // By turns, so that both meet the same weather on the machine.
    Meter engineCost, bareCost;
    for (auto _ : state) {
        engineCost.Measure([&] { engine.RunSecond(); });
        bareCost.Measure([&] { bare.RunSecond(); });
    }
    state.counters["engine_second_ms"] = engineCost.Milliseconds() / kMeasuredSeconds;
    state.counters["box2d_second_ms"] = bareCost.Milliseconds() / kMeasuredSeconds;
    state.counters["engine_vs_box2d"] = engineCost.Milliseconds() / bareCost.Milliseconds();
    // A total over all the measured seconds, unlike the times above, which are per second.
    state.counters["engine_allocations"] = engineCost.Allocations();

    // Drawn after the measurement, so that the draw calls come from this scene and the capture is
    // not in the engine's time.
    CaptureScreen();
    state.counters["draw_calls"] = Services::Get<Window>().DrawCalls();
}
BENCHMARK(Crowd)->Iterations(kMeasuredSeconds);

// Has no bare counterpart, so it reports times and allocations but no ratio.
void ClutteredCrowd(benchmark::State& state) {
    EngineCrowd engine(true);
    for (int second = 0; second < kWarmUpSeconds; ++second) engine.RunSecond();
    Meter cost;
    for (auto _ : state) cost.Measure([&] { engine.RunSecond(); });
    state.counters["cluttered_second_ms"] = cost.Milliseconds() / kMeasuredSeconds;
    state.counters["cluttered_allocations"] = cost.Allocations();
}
BENCHMARK(ClutteredCrowd)->Iterations(kMeasuredSeconds);

}  // namespace
