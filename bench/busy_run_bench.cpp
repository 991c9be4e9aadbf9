// The real run scene late in a run: the first world's street, the hero with six evolved skills, a crowd of the first
// world's enemies pressing on it and a thousand gems on the ground. A simulated second of it, without drawing, is set
// against bare Box2D stepping a copy of the same bodies, in the same process and by turns. Each crowd size plays in a
// process of its own, so that its peak memory is its own.

#include <sys/resource.h>

#include <unordered_map>

#include <benchmark/benchmark.h>

#include "app/pools/game_prefab_manager.h"
#include "child.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "data/enums/enemy_name_code.h"
#include "data/rewards/drop_item_data.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_placement.h"
#include "enemies/waves/enemy_round_controller.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/physics/box2d_types.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "foundation/world/layers.h"
#include "meter.h"
#include "platform/data_folder.h"
#include "playtest/command.h"
#include "run/core/in_game_manager.h"
#include "run/drops/item_drop_controller.h"
#include "run/scene/in_game_base.h"

namespace {

constexpr int kGems = 1000;
constexpr int kWarmUpSeconds = 3;
constexpr int kMeasuredSeconds = 6;
constexpr int kFramesPerSecond = 60;
// Each kind's pool holds 150, so the largest crowd takes in some of the second world's.
constexpr EnemyNameCode kKinds[] = {
    EnemyNameCode::act1_orc1,      EnemyNameCode::act1_orc2,  EnemyNameCode::act1_slime1, EnemyNameCode::act1_bat2,
    EnemyNameCode::act1_archer1,   EnemyNameCode::act1_boar3, EnemyNameCode::act1_orc3,   EnemyNameCode::act2_wolf1,
    EnemyNameCode::act2_skeleton1, EnemyNameCode::act2_ghost1};
// Evolutions of six different skills, as a long run may end with.
constexpr const char* kEvolutions[] = {"RedChopper",        "DeadlyArrow",  "ShadowEdge",
                                       "InflamedBoomerang", "Stormbreaker", "DeadlyTruffle"};

Vec2 Sunflower(int index, float spacing, float inner) {
    return FromAngle(static_cast<float>(index) * 137.5f) * (inner + spacing * std::sqrt(static_cast<float>(index)));
}

// A copy of the run's own Box2D world as it is now: every body with its type, place, motion, mass and flags, every
// fixture with its shape and surface, and the same layers meeting. While the run plays a second, the twin notes after
// each step where each of those bodies came to; then it plays the second itself, sending each body each step to
// where the run's went. Bodies that the run made in that second are not in the twin; those it took away go too.
class BareTwin final : b2ContactFilter {
public:
    explicit BareTwin(const b2World& solids) : m_Run(solids), m_Matrix(Physics::Matrix()) {
        m_World.SetGravity(solids.GetGravity());
        m_World.SetContactFilter(this);
        for (const b2Body* body = solids.GetBodyList(); body; body = body->GetNext()) Copy(*body);
    }

    // As copied.
    int Bodies() const { return static_cast<int>(m_Copies.size()); }

    // After each step of the run.
    void Note() {
        const size_t start = m_Paths.size();
        m_Paths.resize(start + m_Copies.size(), b2Vec2(NAN, NAN));
        for (const b2Body* body = m_Run.GetBodyList(); body; body = body->GetNext()) {
            const auto copy = m_Places.find(body);
            if (copy != m_Places.end() && m_Copies[copy->second].collider == ColliderAt(*body))
                m_Paths[start + copy->second] = body->GetPosition();
        }
        // A body that was taken away and made again, as pooled shots are, is another body in another place.
        for (size_t i = 0; i < m_Copies.size(); ++i) {
            Copied& copy = m_Copies[i];
            copy.gone |= !std::isfinite(m_Paths[start + i].x);
            if (copy.gone) m_Paths[start + i] = b2Vec2(NAN, NAN);
        }
    }

    void RunSecond() {
        const float step = Time::g_State.fixedDelta;
        for (size_t at = 0; at < m_Paths.size(); at += m_Copies.size()) {
            for (size_t i = 0; i < m_Copies.size(); ++i) {
                const b2Vec2 goal = m_Paths[at + i];
                b2Body*& body = m_Copies[i].twin;
                if (!body) continue;
                if (!std::isfinite(goal.x)) {
                    m_World.DestroyBody(std::exchange(body, nullptr));
                } else if (body->GetType() != b2_staticBody) {
                    body->SetLinearVelocity((1 / step) * (goal - body->GetPosition()));
                }
            }
            m_World.Step(step, Physics::kVelocityIterations, Physics::kPositionIterations);
        }
    }

private:
    struct Copied {
        b2Body* twin;
        // Tells the run's body from one made later in the same memory.
        uintptr_t collider;
        bool gone = false;
    };

    static uintptr_t ColliderAt(const b2Body& body) {
        const b2Fixture* fixture = body.GetFixtureList();
        return fixture ? const_cast<b2Fixture*>(fixture)->GetUserData().pointer : 0;
    }

    // The run's world asks the same of each pair's layers.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return m_Matrix.MetBy(static_cast<int>(a->GetUserData().pointer))
            .Has(static_cast<int>(b->GetUserData().pointer));
    }

    void Copy(const b2Body& body) {
        b2BodyDef definition;
        definition.type = body.GetType();
        definition.position = body.GetPosition();
        definition.angle = body.GetAngle();
        definition.linearVelocity = body.GetLinearVelocity();
        definition.angularVelocity = body.GetAngularVelocity();
        definition.linearDamping = body.GetLinearDamping();
        definition.angularDamping = body.GetAngularDamping();
        definition.fixedRotation = body.IsFixedRotation();
        definition.bullet = body.IsBullet();
        definition.awake = body.IsAwake();
        definition.allowSleep = body.IsSleepingAllowed();
        definition.gravityScale = body.GetGravityScale();
        b2Body* twin = m_World.CreateBody(&definition);
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2FixtureDef copy;
            copy.shape = fixture->GetShape();
            copy.friction = fixture->GetFriction();
            copy.restitution = fixture->GetRestitution();
            copy.density = fixture->GetDensity();
            copy.isSensor = fixture->IsSensor();
            copy.filter = fixture->GetFilterData();
            const int layer = Clamp(ColliderOf(const_cast<b2Fixture&>(*fixture)).GetNode().Layer(), 0, kLayerCount - 1);
            copy.userData.pointer = static_cast<uintptr_t>(layer);
            twin->CreateFixture(&copy);
        }
        b2MassData mass;
        body.GetMassData(&mass);
        twin->SetMassData(&mass);
        m_Places.emplace(&body, m_Copies.size());
        m_Copies.push_back({.twin = twin, .collider = ColliderAt(body)});
    }

    const b2World& m_Run;
    const LayerMatrix m_Matrix;
    b2World m_World{b2Vec2_zero};
    std::vector<Copied> m_Copies;
    std::unordered_map<const b2Body*, size_t> m_Places;
    // Where each copy's original was after each step, one step after another.
    std::vector<b2Vec2> m_Paths;
};

int LiveEnemies(const InGameBase& run) {
    return static_cast<int>(std::ranges::count_if(run.m_ListEnemies, [](const Ref<EnemyController>& enemy) {
        return enemy && enemy->IS_ALIVE && enemy->IsActive();
    }));
}

int LiveDrops(const InGameBase& run) {
    return static_cast<int>(
        std::ranges::count_if(run.m_ListItemDrops, [](const auto& drop) { return drop && drop->IsActive(); }));
}

// The first start plays world 1: past its move lesson, the waves are stopped so that the crowd stays as it is made.
InGameBase& CrowdTheRun(Stage& stage, int enemies) {
    RunLine(stage, "wait-for StoryMode 20");
    RunLine(stage, "wait-for PopupIngameTutorial/SkipText 5");
    RunLine(stage, "tap PopupIngameTutorial/SkipText");
    RunLine(stage, "wait 1");
    InGameBase& run = *InGameManager::getInstance().GetCurrentGameBase();
    for (const Ref<EnemyRoundController>& round : FindAllOfType<EnemyRoundController>()) round->StopRound();
    HeroController& hero = *run.m_Hero;
    // The hero must outlive the crowd, and the crowd the skills.
    hero.m_HeroData->m_HP = hero.m_HeroDataCurrent->m_HP = 1e12f;
    for (const char* evolution : kEvolutions) {
        const Shared<PerkModel> perk = DBHelper::GetPerkModelByNameCode(evolution);
        if (!perk) throw std::runtime_error(fmt::format("no perk {}", evolution));
        hero.m_SkillsController->ApplyActivePerkSkill(perk);
    }
    const Vec2 at = hero.Position();
    for (int i = 0; i < enemies; ++i) {
        const EnemyNameCode kind = kKinds[i % std::size(kKinds)];
        const Prefab<> prefab = GamePrefabManager::getInstance().GetPrefabEnemy(kind, BossNameCode::None);
        PlaceEnemy(prefab, at + Sunflower(i, 0.25f, 2), {.hp = 1e12f, .dmgMelee = 1, .moveSpeed = 1.5f});
    }
    // Out of the collector's reach, so that they stay on the ground.
    for (int i = 0; i < kGems; ++i) {
        run.SpawnEXPDrop(EXPItem::Green, {.type = RewardType::exp, .count = 1, .value = 1}, at + Sunflower(i, 0.3f, 8),
                         1);
    }
    stage.RunSeconds(kWarmUpSeconds);
    // A figure of a smaller scene than it says would flatter the game.
    if (LiveEnemies(run) != enemies)
        throw std::runtime_error(fmt::format("{} enemies of {}", LiveEnemies(run), enemies));
    return run;
}

int PlayCrowdedRun(const std::vector<std::string>& arguments) {
    const int enemies = std::stoi(arguments.at(0));
    const DataFolder scratch;
    Stage stage({.seed = 4, .dataDir = scratch.Path() / "game", .offline = true});
    InGameBase& run = CrowdTheRun(stage, enemies);
    Meter runCost, bareCost;
    // The twin's notes are taken after the run's own step, and their cost is not the run's.
    std::unique_ptr<BareTwin> twin;
    Meter noting;
    World::AddSystem(Phase::Physics, [&] {
        if (twin) noting.Measure([&] { twin->Note(); });
    });
    for (int second = 0; second < kMeasuredSeconds; ++second) {
        // Both start each second from where the run is.
        twin = std::make_unique<BareTwin>(PhysicsWorld::Get().Solids());
        runCost.Measure([&] { stage.RunFrames(kFramesPerSecond); });
        bareCost.Measure([&] { twin->RunSecond(); });
    }
    PrintFigure("enemies", LiveEnemies(run));
    PrintFigure("gems", LiveDrops(run));
    PrintFigure("skills", static_cast<double>(run.m_Hero->m_SkillsController->m_ActiveSkills.size()));
    PrintFigure("bodies", twin->Bodies());
    PrintFigure("second_ms", (runCost.Milliseconds() - noting.Milliseconds()) / kMeasuredSeconds);
    PrintFigure("box2d_second_ms", bareCost.Milliseconds() / kMeasuredSeconds);
    PrintFigure("allocations", (runCost.Allocations() - noting.Allocations()) / kMeasuredSeconds);
    CaptureScreen();
    PrintFigure("draw_calls", Services::Get<Window>().DrawCalls());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    PrintFigure("peak_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    stage.Close();
    return 0;
}
const RoleRegistrar kCrowdedRun("crowded-run", PlayCrowdedRun);

void BusyRun(benchmark::State& state) {
    for (auto _ : state) {
        const Figures small = RunRole({"crowded-run", "150"});
        const Figures busy = RunRole({"crowded-run", "600"});
        const Figures large = RunRole({"crowded-run", "1200"});
        const auto ratio = [](const Figures& figures) {
            return figures.at("second_ms") / figures.at("box2d_second_ms");
        };
        for (const auto& [name, value] : busy) {
            if (name != "peak_mb") state.counters["run_" + name] = value;
        }
        state.counters["run_vs_box2d"] = ratio(busy);
        state.counters["run_growth"] = ratio(large) / ratio(small);
        state.counters["run_150_vs_box2d"] = ratio(small);
        state.counters["run_1200_vs_box2d"] = ratio(large);
        state.counters["peak_mb"] = busy.at("peak_mb");
    }
}
BENCHMARK(BusyRun)->Iterations(1);

}  // namespace
