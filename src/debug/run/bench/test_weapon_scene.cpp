// The scene "TestWeapon": the story scene's frame on the current world, as a new run every time, with the weapon bench
// and its three environments over the field: a clear day, a warm dusk and a blue night. The bench shows one of them.

#include "data/catalogue/weapons/weapon_model.h"
#include "data/catalogue/weapons/weapons.h"
#include "data/enums/weapon_type.h"
#include "debug/run/bench/test_weapon_controller.h"
#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"
#include "run/modes/story/scene_level_design.h"
#include "run/modes/story/story_mode_screen.h"

using namespace kit;

namespace {

// Under the heads-up display and the steering, over the field.
constexpr int kEnvironmentOrder = -20;

// The configured weapon of that name, else a bare one in that pose.
Shared<WeaponModel> TestWeapon(std::string_view nameCode, WeaponPoseType pose) {
    if (Shared<WeaponModel> configured = DBHelper::GetWeaponConfigByNameCode(nameCode)) return configured;
    Shared<WeaponModel> weapon = MakeShared<WeaponModel>();
    weapon->m_NameCode = nameCode;
    weapon->m_Pose = pose;
    return weapon;
}

Ref<Node> Environment(Node& parent, std::string_view name, Color light) {
    Node& environment = parent.AddChild(name);
    Hud(environment, {.order = kEnvironmentOrder},
        Image().Cover().Tint(light).Blocking(false).Named(std::string(name) + "Light"));
    environment.SetActive(false);
    return environment;
}

void BuildTestWeapon(SceneLevelDesign& scene) {
    BuildStoryModeScene(scene);
    Node& bench = scene.GetNode().AddChild("WeaponBench");
    TestWeaponController& controller = bench.Add<TestWeaponController>();
    controller.m_WeaponTest1 = TestWeapon("IronMace", WeaponPoseType::melee_2);
    controller.m_WeaponTest2 = TestWeapon("MagicStaff", WeaponPoseType::gun2);
    controller.m_Evn1 = Environment(bench, "Evn1", Color::Hex(0xfff3dc, 0.06f));
    controller.m_Evn2 = Environment(bench, "Evn2", Color::Hex(0xff9a3d, 0.22f));
    controller.m_Evn3 = Environment(bench, "Evn3", Color::Hex(0x1b2a6b, 0.42f));
}
GV_SCENE(TestWeaponController::kScene, BuildTestWeapon);

}  // namespace
