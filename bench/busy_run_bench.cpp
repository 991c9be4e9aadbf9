// The real run scene late in a run: the first world's street, the hero with six evolved skills, a crowd of the first
// world's enemies pressing on it and a thousand gems on the ground. A simulated second of it, without drawing, is set
// against bare Box2D stepping a copy of the same bodies, in the same process and by turns. Each crowd size plays in a
// process of its own, so that its peak memory is its own.

#include <sys/resource.h>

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
#include "engine/physics/body.h"
#include "engine/physics/box2d_types.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/window.h"
#include "engine/time/time.h"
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

// The same solids as the run's physics holds, each with the speed it has, chasing the hero as the enemies do.
class BareTwin {
public:
    explicit BareTwin(Vec2 hero) : m_Hero(hero) {
        for (const Ref<Body>& body : FindAllOfType<Body>()) {
            if (body->IsSimulated()) Copy(*body);
        }
    }

    int Bodies() const { return m_World.GetBodyCount(); }

    void RunSecond() {
        const int steps = RoundToInt(1 / Time::g_State.fixedDelta);
        for (int step = 0; step < steps; ++step) {
            for (const auto& [body, speed] : m_Chasers) {
                const b2Vec2 toHero = ToBox2d(m_Hero) - body->GetPosition();
                const float length = toHero.Length();
                if (length > 1e-3f) body->SetLinearVelocity((speed / length) * toHero);
            }
            m_World.Step(Time::g_State.fixedDelta, Physics::kVelocityIterations, Physics::kPositionIterations);
        }
    }

private:
    void Copy(Body& body) {
        b2BodyDef definition;
        definition.type = body.IsStatic()                      ? b2_staticBody
                          : body.Type() == BodyType::Kinematic ? b2_kinematicBody
                                                               : b2_dynamicBody;
        definition.position = ToBox2d(body.GetNode().Position());
        definition.fixedRotation = true;
        definition.linearVelocity = ToBox2d(body.Velocity());
        b2Body* twin = m_World.CreateBody(&definition);
        for (const Ref<Collider>& collider : body.GetNode().GetAllInChildren<Collider>()) {
            if (collider->m_IsTrigger || !collider->IsActive()) continue;
            const Vec2 offset = collider->GetNode().Position() - body.GetNode().Position();
            b2FixtureDef fixture;
            fixture.density = 1;
            fixture.friction = 0;
            b2CircleShape circle;
            b2PolygonShape box;
            if (const auto* round = dynamic_cast<const CircleCollider*>(collider.Get())) {
                circle.m_radius = round->m_Radius;
                circle.m_p = ToBox2d(offset);
                fixture.shape = &circle;
            } else if (const auto* square = dynamic_cast<const BoxCollider*>(collider.Get())) {
                box.SetAsBox(square->m_Size.x / 2, square->m_Size.y / 2, ToBox2d(offset), 0);
                fixture.shape = &box;
            } else {
                continue;
            }
            twin->CreateFixture(&fixture);
        }
        if (definition.type == b2_dynamicBody && body.Velocity() != Vec2{0, 0})
            m_Chasers.emplace_back(twin, Length(body.Velocity()));
    }

    Vec2 m_Hero;
    b2World m_World{b2Vec2_zero};
    std::vector<std::pair<b2Body*, float>> m_Chasers;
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
    BareTwin bare(run.m_Hero->Position());
    Meter runCost, bareCost;
    for (int second = 0; second < kMeasuredSeconds; ++second) {
        runCost.Measure([&] { stage.RunFrames(kFramesPerSecond); });
        bareCost.Measure([&] { bare.RunSecond(); });
    }
    PrintFigure("enemies", LiveEnemies(run));
    PrintFigure("gems", LiveDrops(run));
    PrintFigure("skills", static_cast<double>(run.m_Hero->m_SkillsController->m_ActiveSkills.size()));
    PrintFigure("bodies", bare.Bodies());
    PrintFigure("second_ms", runCost.Milliseconds() / kMeasuredSeconds);
    PrintFigure("box2d_second_ms", bareCost.Milliseconds() / kMeasuredSeconds);
    PrintFigure("allocations", runCost.Allocations() / kMeasuredSeconds);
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
