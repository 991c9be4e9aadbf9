// The firecrackers: three looks of a banded stick with a sparking fuse, and the small ones that they split into.

#include "combat/weapons/firecracker_bullet.h"
#include "combat/weapons/firecracker_skill.h"
#include "combat/weapons/shot_look.h"
#include "engine/scene/template.h"

namespace {

// Both cracker types go through this one builder, so a change here alters the big crackers and
// their splinters alike. The burst radius comes from the type's own m_BaseExplosionRadius, which
// lets the two differ without another parameter.
template <class Cracker>
void BuildCracker(Node& root, std::string_view picture, float size, Color glow) {
    Cracker& cracker = root.Add<Cracker>();
    BuildOrbShot(cracker, picture, size, glow);
    cracker.m_AlignToFlight = true;
    cracker.m_BurstRadius = cracker.m_BaseExplosionRadius;
    cracker.m_BurstLinger = 0.5f;
    cracker.m_BurstIsImpact = true;
    cracker.m_Range = 10;
}

struct Look {
    const char* picture;
    Color glow;
};

const Look kLooks[] = {{"Weapons/Firecracker", Color::Hex(0xffd23f)},
                       {"Weapons/Firecracker2", Color::Hex(0xff9a3d)},
                       {"Weapons/Firecracker3", Color::Hex(0xff5ad2)}};

}  // namespace

GV_TEMPLATES([] {
    // The index ties kLooks to kBulletPaths and kSmallPaths, so a new look needs an entry at the
    // same place in each of the three and a higher bound here.
    for (int i = 0; i < 3; ++i) {
        // Copied into both builders, so neither refers to a local that ends with this pass of the
        // loop.
        const Look look = kLooks[i];
        Templates::Register(FirecrackerSkill::kBulletPaths[i], [look](Node& root) {
            BuildCracker<FirecrackerBullet>(root, look.picture, 0.55f, look.glow);
        });
        Templates::Register(FirecrackerSkill::kSmallPaths[i], [look](Node& root) {
            BuildCracker<FirecrackerBullet_Small>(root, look.picture, 0.32f, look.glow);
        });
    }
});
