// The poison on the ground that bosses leave, the same clouds as the others'. The frozen worlds' are frosted; what
// hurts stays warm, so their haze is a cold magenta with pale frost rising through it.
//
//     EnemyBullet/EyebatPoison   dropped every second under the eye bat
//     IceTrailPoison       laid every tenth of a second behind a charging ice boss: small, so that it reads as a band
//     IcePoisonousSmoke    where the ice bosses' bullets end and their skyfalls land
//     IceBlackhole         where the ice witch's skyfalls strike: wide and dark
#include "enemies/traps/e_poisonous_smoke.h"
#include "engine/core/color.h"
#include "engine/scene/template.h"

namespace {

constexpr Color kFrost = Color::Hex(0xe8f6ff);

void BuildEyebatCloud(E_PoisonousSmoke& smoke) {
    BuildPoisonousSmoke(smoke, 0.7f, Color::Hex(0xc23fa0), Color::Hex(0xff9ad8));
}

void BuildIceTrail(E_PoisonousSmoke& smoke) {
    BuildPoisonousSmoke(smoke, 0.45f, Color::Hex(0xc95bd8), kFrost);
}

void BuildIceSmoke(E_PoisonousSmoke& smoke) {
    BuildPoisonousSmoke(smoke, 0.6f, Color::Hex(0xb65ce0), kFrost);
}

void BuildIceBlackhole(E_PoisonousSmoke& smoke) {
    BuildPoisonousSmoke(smoke, 0.9f, Color::Hex(0x7a2f9e), kFrost);
}

}  // namespace

GV_TEMPLATE("Prefabs/Gameplay/Characters/Enemy/EnemyBullet/EyebatPoison", BuildEyebatCloud);
GV_TEMPLATE("Prefabs/Gameplay/Characters/Enemy/IceTrailPoison", BuildIceTrail);
GV_TEMPLATE("Prefabs/Gameplay/Characters/Enemy/IcePoisonousSmoke", BuildIceSmoke);
GV_TEMPLATE("Prefabs/Gameplay/Characters/Enemy/IceBlackhole", BuildIceBlackhole);
