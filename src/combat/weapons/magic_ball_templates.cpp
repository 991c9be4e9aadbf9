// The magic balls: a blue orb with a white heart, and the evolution's larger star-pointed one; both burst in sparks.

#include "combat/weapons/magic_ball.h"
#include "combat/weapons/magic_ball_skill.h"
#include "combat/weapons/shot_look.h"
#include "engine/scene/template.h"

GV_TEMPLATES([] {
    Templates::Register(MagicBallSkill::kBallPath, [](Node& root) {
        BuildOrbShot(root.Add<MagicBall>(), "Weapons/MagicBall", 0.45f, Color::Hex(0x6fb4ff));
    });
    Templates::Register(BallOfDestructionSkill::kBallPath, [](Node& root) {
        BuildOrbShot(root.Add<BallOfDestruction>(), "Weapons/BallOfDestruction", 0.6f, Color::Hex(0xa8d4ff));
    });
});
