// The pumpkin bombs: a grinning pumpkin, and the big bomb's larger one with a burning grin.

#include "combat/weapons/pumpkin_bomb.h"
#include "combat/weapons/pumpkin_bomb_skill.h"
#include "combat/weapons/shot_look.h"
#include "engine/scene/template.h"

namespace {

void BuildBomb(Node& root, std::string_view picture, float size, float reach, Color glow, bool evolved) {
    PumpkinBomb& bomb = root.Add<PumpkinBomb>();
    BuildOrbShot(bomb, picture, size, glow);
    bomb.m_BurstRadius = bomb.m_BaseExplosionRadius = reach;
    // BuildOrbShot has already set a linger of 3, so this has to come after it to hold.
    bomb.m_BurstLinger = 0.5f;
    bomb.m_BurstIsImpact = true;
    bomb.m_IsEvo = evolved;
}

}  // namespace

GV_TEMPLATES([] {
    Templates::Register(PumpkinBombSkill::kBombPath, [](Node& root) {
        BuildBomb(root, "Weapons/PumpkinBomb", 0.45f, 0.5f, Color::Hex(0xff9a3d), false);
    });
    Templates::Register(PumpkinBombSkill::kBigBombPath, [](Node& root) {
        // The collider's radius is 0.4 of the size, so this bomb touches at 0.26 and bursts over
        // 0.8 before scaling, against 0.18 and 0.5 for the small one.
        BuildBomb(root, "Weapons/SuperPumpkinBomb", 0.65f, 0.8f, Color::Hex(0xff5a2e), true);
    });
});
