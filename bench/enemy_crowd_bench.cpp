// The game's own enemies, as a wave leaves them: a few hundred walkers of the first world pressing on the hero from all
// sides, each with its body, hit box, touch and figure, re-aiming, crowding and hurting the hero. Compare with Crowd,
// whose bodies do nothing but walk.

#include <benchmark/benchmark.h>

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/config/game_player_prefs.h"
#include "data/save/game_data.h"
#include "data/store/db_service.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_placement.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/core/services.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/world/layers.h"
#include "meter.h"
#include "platform/data_folder.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"

namespace {

constexpr int kEnemies = 300;
constexpr int kFramesPerSecond = 60;
constexpr int kWarmUpSeconds = 5;
constexpr int kMeasuredSeconds = 10;
constexpr const char* kKinds[] = {"act1_orc1", "act1_orc2", "act1_slime1", "act1_bat2", "act1_boar3", "act1_orc3"};

void PlaceHero() {
    Node& node = Node::Create("Hero");
    node.SetTag("Hero");
    node.SetLayer(Layers::Hero);
    node.Add<Body>(BodyType::Static);
    node.Add<CircleCollider>(0.3f);
    HeroController& hero = node.Add<HeroController>();
    hero.m_ZombieTargetAttack = node.AddChild("Target").Add<ZombieTargetAttack>();
    HeroModel stats;
    stats.m_HP = 1e9f;
    hero.SetHeroData(stats, true);
    hero.StartControl(true);
    InGameManager::getInstance().m_Hero = hero;
}

void EnemyCrowd(benchmark::State& state) {
    World world;
    // A scratch folder without the shipped tables: the templates' own records serve.
    Services::Get<ShippedDatabase>().folder = Services::Get<DataFolder>().Resolve("no-package");
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, "player");
    const Shared<DBGameData> save = DBGameData::NewGameData();
    save->playerUid = "player";
    DBHelper::ReplaceGameData(save);
    // A run scene that runs no run, for what enemies ask of it; it clears away any hero, so the hero comes after it.
    Node& run = Node::Create("Run");
    run.SetActive(false);
    InGameBase& scene = run.Add<InGameBase>();
    PlaceHero();
    scene.m_Hero = InGameManager::getInstance().m_Hero;
    for (int i = 0; i < kEnemies; ++i) {
        const Vec2 at = FromAngle(static_cast<float>(i) * 137.5f) * (4 + 0.05f * static_cast<float>(i));
        PlaceEnemy(Prefab<>::Load(fmt::format("Prefabs/GamePlay/Characters/Enemy/{}", kKinds[i % std::size(kKinds)])),
                   at, {.hp = 100, .dmgMelee = 1, .moveSpeed = 1.5f});
    }
    Node::Create("Camera").Add<Camera>(9);
    const auto runSecond = [&world] {
        for (int frame = 0; frame < kFramesPerSecond; ++frame) world.Tick(1.0f / kFramesPerSecond);
    };
    for (int second = 0; second < kWarmUpSeconds; ++second) runSecond();
    Meter cost;
    for (auto _ : state) cost.Measure(runSecond);
    state.counters["enemy_crowd_second_ms"] = cost.Milliseconds() / kMeasuredSeconds;
    state.counters["enemy_crowd_allocations"] = cost.Allocations();
}
BENCHMARK(EnemyCrowd)->Iterations(kMeasuredSeconds);

}  // namespace
