// The real run scene late in a run: the first world's street, the busiest hero with its evolved weapon, six evolved
// skills and its own skill, a crowd of the first world's enemies pressing on it and a thousand gems on the ground. A
// simulated second of it, without drawing, is set against bare Box2D stepping a copy of the same bodies, in the same
// process and by turns. Each crowd size plays in a process of its own, so that its peak memory is its own; the crowd of
// 600 plays once more with the heaviest boss on the field.

#include <sys/resource.h>

#include <variant>

#include <benchmark/benchmark.h>

#include "child.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "data/enums/enemy_name_code.h"
#include "data/rewards/drop_item_data.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/bosses/summon_behaviors.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_placement.h"
#include "enemies/waves/boss/boss_fence.h"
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
#include "rules/field/map/map_controller_generate.h"
#include "rules/pools/game_prefab_manager.h"
#include "run/core/in_game_manager.h"
#include "run/drops/item_drop_controller.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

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
// The hero of most bodies and hits, taken into the run as a hire is: its own skill puts out eight envelopes spinning,
// then eight flights and bursts, and its weapon's evolution bursting crackers that split and split again.
constexpr const char* kBusiestHero = "LionDancer";
constexpr PerkType kHeroSkill = PerkType::RedEnvelope;
constexpr const char* kHeroWeaponEvolution = "EndlessExplosion";
constexpr float kCastLead = 1;  // seconds before the measurement
// Of the bosses that fill the field most, the one with bullets and summons both out in the measured seconds (the
// rooted bloom fires more bullets, but calls in nothing).
constexpr const char* kHeaviestBoss = "act34_bat3";
// Evolutions of six different skills, as a long run may end with.
constexpr const char* kEvolutions[] = {"RedChopper",        "DeadlyArrow",  "ShadowEdge",
                                       "InflamedBoomerang", "Stormbreaker", "DeadlyTruffle"};

Vec2 Sunflower(int index, float spacing, float inner) {
    return FromAngle(static_cast<float>(index) * 137.5f) * (inner + spacing * std::sqrt(static_cast<float>(index)));
}

// A shape as Box2D holds it. The engine makes circles and boxes.
using Geometry = std::variant<b2CircleShape, b2PolygonShape>;

Geometry GeometryOf(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_circle) return static_cast<const b2CircleShape&>(shape);
    if (shape.GetType() == b2Shape::e_polygon) return static_cast<const b2PolygonShape&>(shape);
    throw std::runtime_error("the twin copies circles and polygons only");
}

bool Alike(const Geometry& a, const Geometry& b) {
    if (a.index() != b.index()) return false;
    if (const auto* circle = std::get_if<b2CircleShape>(&a)) {
        const auto& other = std::get<b2CircleShape>(b);
        return circle->m_p == other.m_p && circle->m_radius == other.m_radius;
    }
    const auto& polygon = std::get<b2PolygonShape>(a);
    const auto& other = std::get<b2PolygonShape>(b);
    return polygon.m_count == other.m_count && polygon.m_radius == other.m_radius &&
           std::equal(polygon.m_vertices, polygon.m_vertices + polygon.m_count, other.m_vertices);
}

// One fixture of the run's world, as much of it as the twin's copy is made from.
struct Fitting {
    // Its collider, which tells it from the body's other fixtures.
    uintptr_t collider;
    Geometry geometry;
    float friction;
    float restitution;
    float density;
    bool sensor;
    b2Filter filter;
    int layer;
};

Fitting FittingOf(const b2Fixture& fixture) {
    b2Fixture& run = const_cast<b2Fixture&>(fixture);
    return {.collider = run.GetUserData().pointer,
            .geometry = GeometryOf(*fixture.GetShape()),
            .friction = fixture.GetFriction(),
            .restitution = fixture.GetRestitution(),
            .density = fixture.GetDensity(),
            .sensor = fixture.IsSensor(),
            .filter = fixture.GetFilterData(),
            .layer = Clamp(ColliderOf(run).GetNode().Layer(), 0, kLayerCount - 1)};
}

bool Alike(const Fitting& a, const Fitting& b) {
    return Alike(a.geometry, b.geometry) && a.friction == b.friction && a.restitution == b.restitution &&
           a.density == b.density && a.sensor == b.sensor && a.layer == b.layer &&
           a.filter.categoryBits == b.filter.categoryBits && a.filter.maskBits == b.filter.maskBits &&
           a.filter.groupIndex == b.filter.groupIndex;
}

bool Alike(const b2MassData& a, const b2MassData& b) {
    return a.mass == b.mass && a.center == b.center && a.I == b.I;
}

// What the run sets on a body every step besides its motion.
struct Handling {
    bool bullet;
    float linearDamping;
    float angularDamping;
    float gravityScale;

    bool operator==(const Handling&) const = default;
};

Handling HandlingOf(const b2Body& body) {
    return {body.IsBullet(), body.GetLinearDamping(), body.GetAngularDamping(), body.GetGravityScale()};
}

// Bare Box2D with the run's bodies. It starts as a copy of the run's own world: every body with its type, place,
// motion, mass and flags, every fixture with its shape and surface, and the same layers meeting. While the run plays a
// second, the twin notes at each step, just before Box2D moves the run's world, where each body starts and how fast,
// and whether it was made, taken away, given other fixtures, another mass or other flags. Then the twin plays the
// second itself, doing the same to its own bodies at the same steps.
class BareTwin final : b2ContactFilter {
public:
    // Each of the run's bodies is marked with its copy in its user data, which the engine leaves unused and Box2D
    // never reads: a body made later, maybe in the same memory, comes without a mark.
    explicit BareTwin(b2World& run) : m_Run(run), m_Matrix(Physics::Matrix()) {
        m_World.SetGravity(run.GetGravity());
        m_World.SetContactFilter(this);
        for (b2Body* body = run.GetBodyList(); body; body = body->GetNext()) Make(Arrive(*body));
        m_LastRun = CensusOf(run);
    }

    int Bodies() const { return m_World.GetBodyCount(); }

    // Each step of the run, once its world is up to date and before Box2D moves it.
    void Note() {
        Step& step = m_Steps.emplace_back();
        for (b2Body* body = m_Run.GetBodyList(); body; body = body->GetNext()) {
            uintptr_t& mark = body->GetUserData().pointer;
            if (!mark) {
                step.arrivals.push_back(Arrive(*body));
            } else {
                NoteChanges(step, static_cast<uint32_t>(mark - 1), *body);
            }
            const auto copy = static_cast<uint32_t>(mark - 1);
            m_Copies[copy].seen = m_Notes;
            if (body->GetType() != b2_staticBody)
                step.goals.push_back({copy, body->GetPosition(), body->GetLinearVelocity()});
        }
        for (uint32_t i = 0; i < m_Copies.size(); ++i) {
            if (m_Copies[i].seen == m_Notes - 1) step.gone.push_back(i);
        }
        ++m_Notes;
        m_LastRun = CensusOf(m_Run);
    }

    // Plays the steps noted since the last time. Each begins with the bodies where the run's began it, sent off as the
    // game sent the run's: the twin's answer to a crowd pressing in differs a little from the run's, and left alone
    // that grows into work the run never did. Putting them back is not counted.
    void RunSecond(Meter& meter) {
        for (const Step& noted : m_Steps) {
            for (const Goal& goal : noted.goals) {
                b2Body* twin = m_Copies[goal.copy].twin;
                if (twin && twin->GetPosition() != goal.from) twin->SetTransform(goal.from, twin->GetAngle());
            }
            meter.Measure([&] { Play(noted); });
        }
        m_Steps.clear();
    }

    // Whether the twin, having played its second, holds what the run's world held after that second's last step.
    std::string Differences() const {
        const Census twin = CensusOf(m_World);
        if (twin == m_LastRun) return {};
        return fmt::format("the run had {} bodies, {} bullets and {} fixtures, its twin {}, {} and {}",
                           m_LastRun.bodies, m_LastRun.bullets, m_LastRun.fixtures, twin.bodies, twin.bullets,
                           twin.fixtures);
    }

private:
    struct Census {
        int bodies = 0;
        int bullets = 0;
        int fixtures = 0;

        bool operator==(const Census&) const = default;
    };
    struct Arrival {
        uint32_t copy;
        b2BodyDef definition;
        std::vector<Fitting> fittings;
        b2MassData mass;
    };
    // Fixtures taken away from a body or made anew on it, and the mass that it has after.
    struct Refit {
        uint32_t copy;
        std::vector<uintptr_t> removed;
        std::vector<Fitting> fitted;
        b2MassData mass;
    };
    // Where a body began the step, and the velocity that the game gave it.
    struct Goal {
        uint32_t copy;
        b2Vec2 from;
        b2Vec2 velocity;
    };
    struct Step {
        std::vector<uint32_t> gone;
        std::vector<Arrival> arrivals;
        std::vector<Refit> refits;
        std::vector<std::pair<uint32_t, Handling>> handlings;
        std::vector<Goal> goals;
    };
    struct Copy {
        // The run's body as last noted.
        std::vector<Fitting> fittings;
        b2MassData mass;
        Handling handling;
        // The last note that found it; the copy counts as the first.
        int seen = 0;
        // The twin's body, and its fixtures by collider.
        b2Body* twin = nullptr;
        std::vector<std::pair<uintptr_t, b2Fixture*>> fixtures;
    };

    static Census CensusOf(const b2World& world) {
        Census census;
        for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            ++census.bodies;
            census.bullets += body->IsBullet();
            for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
                ++census.fixtures;
            }
        }
        return census;
    }

    // The run's world asks the same of each pair's layers.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return m_Matrix.MetBy(static_cast<int>(a->GetUserData().pointer))
            .Has(static_cast<int>(b->GetUserData().pointer));
    }

    // One step of the run, played in the bare world.
    void Play(const Step& noted) {
        const float step = Time::g_State.fixedDelta;
        for (const uint32_t gone : noted.gone) m_World.DestroyBody(std::exchange(m_Copies[gone].twin, nullptr));
        for (const Arrival& arrival : noted.arrivals) Make(arrival);
        for (const Refit& refit : noted.refits) Apply(refit);
        for (const auto& [copy, handling] : noted.handlings) {
            b2Body& body = *m_Copies[copy].twin;
            body.SetBullet(handling.bullet);
            body.SetLinearDamping(handling.linearDamping);
            body.SetAngularDamping(handling.angularDamping);
            body.SetGravityScale(handling.gravityScale);
        }
        for (const Goal& goal : noted.goals) m_Copies[goal.copy].twin->SetLinearVelocity(goal.velocity);
        m_World.Step(step, Physics::kVelocityIterations, Physics::kPositionIterations);
    }

    // A body that is new to the twin, as the run's world is about to step it.
    Arrival Arrive(b2Body& body) {
        const auto copy = static_cast<uint32_t>(m_Copies.size());
        body.GetUserData().pointer = copy + 1;
        Arrival arrival{.copy = copy};
        b2BodyDef& definition = arrival.definition;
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
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            arrival.fittings.push_back(FittingOf(*fixture));
        }
        body.GetMassData(&arrival.mass);
        m_Copies.push_back({.fittings = arrival.fittings, .mass = arrival.mass, .handling = HandlingOf(body)});
        return arrival;
    }

    void NoteChanges(Step& step, uint32_t id, const b2Body& body) {
        Copy& copy = m_Copies[id];
        m_Seen.clear();
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            m_Seen.push_back(FittingOf(*fixture));
        }
        const auto by = [](uintptr_t collider) { return [=](const Fitting& one) { return one.collider == collider; }; };
        Refit refit{.copy = id};
        for (const Fitting& now : m_Seen) {
            const auto was = std::ranges::find_if(copy.fittings, by(now.collider));
            if (was == copy.fittings.end() || !Alike(*was, now)) refit.fitted.push_back(now);
        }
        for (const Fitting& was : copy.fittings) {
            if (std::ranges::none_of(m_Seen, by(was.collider))) refit.removed.push_back(was.collider);
        }
        body.GetMassData(&refit.mass);
        if (!refit.fitted.empty() || !refit.removed.empty() || !Alike(refit.mass, copy.mass)) {
            copy.mass = refit.mass;
            std::swap(copy.fittings, m_Seen);
            step.refits.push_back(std::move(refit));
        }
        if (const Handling handling = HandlingOf(body); handling != copy.handling) {
            copy.handling = handling;
            step.handlings.emplace_back(id, handling);
        }
    }

    void Make(const Arrival& arrival) {
        Copy& copy = m_Copies[arrival.copy];
        copy.twin = m_World.CreateBody(&arrival.definition);
        for (const Fitting& fitting : arrival.fittings) Fit(copy, fitting);
        copy.twin->SetMassData(&arrival.mass);
    }

    void Fit(Copy& copy, const Fitting& fitting) {
        b2FixtureDef definition;
        definition.shape = std::visit([](const auto& shape) -> const b2Shape* { return &shape; }, fitting.geometry);
        definition.friction = fitting.friction;
        definition.restitution = fitting.restitution;
        definition.density = fitting.density;
        definition.isSensor = fitting.sensor;
        definition.filter = fitting.filter;
        definition.userData.pointer = static_cast<uintptr_t>(fitting.layer);
        copy.fixtures.emplace_back(fitting.collider, copy.twin->CreateFixture(&definition));
    }

    void Unfit(Copy& copy, uintptr_t collider) {
        const auto fixture = std::ranges::find(copy.fixtures, collider, &std::pair<uintptr_t, b2Fixture*>::first);
        if (fixture == copy.fixtures.end()) return;
        copy.twin->DestroyFixture(fixture->second);
        copy.fixtures.erase(fixture);
    }

    // As the run does it: each fixture that changed is taken away and made again.
    void Apply(const Refit& refit) {
        Copy& copy = m_Copies[refit.copy];
        for (const uintptr_t collider : refit.removed) Unfit(copy, collider);
        for (const Fitting& fitting : refit.fitted) {
            Unfit(copy, fitting.collider);
            Fit(copy, fitting);
        }
        copy.twin->SetMassData(&refit.mass);
        if (!refit.fitted.empty()) copy.twin->SetAwake(true);
    }

    b2World& m_Run;
    const LayerMatrix m_Matrix;
    b2World m_World{b2Vec2_zero};
    std::vector<Copy> m_Copies;
    // Taken so far, the copy included.
    int m_Notes = 1;
    std::vector<Step> m_Steps;
    std::vector<Fitting> m_Seen;
    Census m_LastRun;
};

int LiveEnemies(const InGameBase& run) {
    return static_cast<int>(std::ranges::count_if(run.m_ListEnemies, [](const Ref<EnemyController>& enemy) {
        return enemy && enemy->IS_ALIVE && enemy->IsActive();
    }));
}

int LiveBullets(const InGameBase& run) {
    return static_cast<int>(std::ranges::count_if(
        run.m_ListEnemyBullet, [](const Ref<E_BulletController>& bullet) { return bullet && bullet->IsActive(); }));
}

int LiveDrops(const InGameBase& run) {
    return static_cast<int>(
        std::ranges::count_if(run.m_ListItemDrops, [](const auto& drop) { return drop && drop->IsActive(); }));
}

// The first start plays world 1: past its move lesson, the waves are stopped so that the crowd stays as it is made.
// A boss named by its code comes in above the hero at the start of the warm-up, as its wave places it, inside its arena
// fence.
InGameBase& CrowdTheRun(Stage& stage, int enemies, const std::string& boss) {
    RunLine(stage, "wait-for StoryMode 20");
    RunLine(stage, "wait-for PopupIngameTutorial/SkipText 5");
    RunLine(stage, "tap PopupIngameTutorial/SkipText");
    RunLine(stage, "wait 1");
    InGameBase& run = *InGameManager::getInstance().GetCurrentGameBase();
    for (const Ref<EnemyRoundController>& round : FindAllOfType<EnemyRoundController>()) round->StopRound();
    HeroController& hero = *run.m_Hero;
    if (hero.m_HeroData->m_NameCode != kBusiestHero)
        throw std::runtime_error(
            fmt::format("the run's hero is {}, not {}", hero.m_HeroData->m_NameCode, kBusiestHero));
    // The hero must outlive the crowd, and the crowd the skills.
    hero.m_HeroData->m_HP = hero.m_HeroDataCurrent->m_HP = 1e12f;
    const Shared<PerkModel> weapon = DBHelper::GetPerkModelByNameCode(kHeroWeaponEvolution);
    if (!weapon) throw std::runtime_error(fmt::format("no perk {}", kHeroWeaponEvolution));
    hero.m_SkillsController->ApplyActivePerkSkill(weapon);
    for (const char* evolution : kEvolutions) {
        const Shared<PerkModel> perk = DBHelper::GetPerkModelByNameCode(evolution);
        if (!perk) throw std::runtime_error(fmt::format("no perk {}", evolution));
        hero.m_SkillsController->ApplyActivePerkSkill(perk);
    }
    const Vec2 at = hero.Position();
    Ref<BossController> heaviest;
    if (!boss.empty()) {
        // Inside the fence that a boss wave raises, where its summons and skyfalls find their places.
        MapControllerGenerate& map = *run.GetMapController();
        if (!map.m_BossFence) throw std::runtime_error("the first world's map has no arena fence");
        map.m_BossFence->RaiseForFight(at, run.wallLeftPos.x, run.wallRightPos.x, map.m_LimitX);
        const Prefab<> prefab = Prefab<>::Load("Prefabs/GamePlay/Characters/Boss/" + boss);
        if (!prefab) throw std::runtime_error(fmt::format("no boss {}", boss));
        const Ref<EnemyController> placed =
            PlaceEnemy(prefab, at + Vec2{0, 5}, {.hp = 1e12f, .dmgShoot = 1, .dmgMelee = 1, .moveSpeed = 1.2f});
        if (placed) heaviest = placed->GetNode().Get<BossController>();
    }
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
    stage.RunSeconds(kWarmUpSeconds - kCastLead);
    // Once it has come in it calls its summons at once, in place of its first walk, so that their bodies and hits
    // are measured too.
    if (heaviest && stage.RunUntil([&] { return heaviest->IS_APPEAR_FINISH; }, 5)) {
        for (BossBehavior* behavior : heaviest->Repertoire()) {
            if (!dynamic_cast<SummonBehaviorBase*>(behavior)) continue;
            if (BossBehavior* walk = heaviest->m_CurrentSkill.Get()) walk->IS_ACTIVE = false;
            heaviest->SwitchBehavior(*behavior, false, 0);
            break;
        }
    }
    // The busiest hero skill at its top level, cast late in the warm-up, so that its ring spins through the crowd's
    // edge and its envelopes fly and burst within the measured seconds.
    hero.m_HeroData->m_HeroSkills = {{kHeroSkill, 3}};
    hero.m_SkillsController->ApplyHeroUniqueSkills();
    stage.RunSeconds(kCastLead);
    // A figure of a smaller scene than it says would flatter the game.
    const int expected = enemies + (boss.empty() ? 0 : 1);
    if (LiveEnemies(run) < expected)
        throw std::runtime_error(fmt::format("{} enemies of {}", LiveEnemies(run), expected));
    return run;
}

int PlayCrowdedRun(const std::vector<std::string>& arguments) {
    const int enemies = std::stoi(arguments.at(0));
    const std::string boss = arguments.size() > 1 ? arguments[1] : "";
    const DataFolder scratch;
    Stage stage({.seed = 4, .dataDir = scratch.Path() / "game", .offline = true});
    GameDataManager& launch = GameDataManager::getInstance();
    launch.m_IsUsingHiredHero = true;
    launch.m_HiredHeroNameCode = kBusiestHero;
    InGameBase& run = CrowdTheRun(stage, enemies, boss);
    Meter runCost, bareCost;
    // One bare world for all the measured seconds, long-lived as the run's is. Box2D's world is the engine's; the twin
    // only marks its bodies. The notes are taken as each of the run's steps begins, and their cost is not the run's.
    BareTwin twin(const_cast<b2World&>(PhysicsWorld::Get().Solids()));
    Meter noting;
    // The most enemy bullets, and enemies beyond the crowd and its boss, out at once in the measured seconds.
    int bullets = 0, summons = 0;
    PhysicsWorld::Get().BeforeSolving([&] {
        noting.Measure([&] {
            twin.Note();
            bullets = std::max(bullets, LiveBullets(run));
            summons = std::max(summons, LiveEnemies(run) - enemies - (boss.empty() ? 0 : 1));
        });
    });
    for (int second = 0; second < kMeasuredSeconds; ++second) {
        runCost.Measure([&] { stage.RunFrames(kFramesPerSecond); });
        twin.RunSecond(bareCost);
        // A twin that lost bodies or fixtures on the way would flatter Box2D.
        if (const std::string differences = twin.Differences(); !differences.empty())
            throw std::runtime_error(differences);
    }
    PrintFigure("enemies", LiveEnemies(run));
    PrintFigure("gems", LiveDrops(run));
    PrintFigure("bullets", bullets);
    PrintFigure("summons", summons);
    PrintFigure("skills", static_cast<double>(run.m_Hero->m_SkillsController->m_ActiveSkills.size()));
    PrintFigure("hero_skills", static_cast<double>(run.m_Hero->m_SkillsController->m_UniqueSkills.size()));
    PrintFigure("bodies", twin.Bodies());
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
        const Figures boss = RunRole({"crowded-run", "600", kHeaviestBoss});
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
        state.counters["run_boss_vs_box2d"] = ratio(boss);
        for (const char* name : {"bullets", "summons", "bodies", "draw_calls", "peak_mb"})
            state.counters[fmt::format("run_boss_{}", name)] = boss.at(name);
    }
}
BENCHMARK(BusyRun)->Iterations(1);

}  // namespace
