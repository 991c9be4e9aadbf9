#include "data/enums/damage_type.h"
#include "data/enums/weapon_type.h"
#include "engine/animation/rig_data.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace {

class HeroLooksTest : public EngineTest {};

// The hero sets its pose, attack and effect animations without asking whether they exist, so the rig must hold them.
TEST_F(HeroLooksTest, TheKnightHoldsEveryWeaponAndStrikesOnItsEvents) {
    const RigData& knight = *RigData::Load("Heroes/Knight");
    for (const char* name : {"idle", "run", "die", "appear", "hitted"}) EXPECT_TRUE(knight.FindAnimation(name)) << name;
    for (const char* bone : {"aim_target", "fire_point", "Weapon", "Weapon_melee_2_dance"}) {
        EXPECT_NE(knight.FindBone(bone), RigData::kNone) << bone;
    }
    // A weapon picture replaces a drawn picture, so both slots are drawn.
    EXPECT_TRUE(knight.art.Part("Weapon") && knight.art.Part("Weapon_melee_2_dance"));
    const RigAnimation* run = knight.FindAnimation("run");
    EXPECT_TRUE(run && run->EventTime("Foot_step"));

    for (const WeaponPoseType pose : EnumValues<WeaponPoseType>()) {
        const std::string name = EnumName(pose);
        SCOPED_TRACE(name);
        EXPECT_TRUE(knight.FindAnimation("pose_" + name));
        // There is no third melee dance: that pose dances as the first.
        EXPECT_TRUE(knight.FindAnimation(pose == WeaponPoseType::melee_3 ? "dance_melee_1" : "dance_" + name));
        // A gun shoots on "fire"; a melee weapon strikes on the event named like its attack.
        const std::string attack = "attack_" + name;
        const RigAnimation* animation = knight.FindAnimation(attack);
        const std::optional<float> strike =
            animation ? animation->EventTime(name.starts_with("gun") ? "fire" : attack) : std::nullopt;
        EXPECT_TRUE(strike && *strike < animation->duration) << "no " << attack << " that strikes";
    }
}

TEST_F(HeroLooksTest, EveryEffectOfTheHeroPlaysWhatItIsAskedFor) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> effects = {
        {"Fx/Magnet", {"animation"}},
        {"Fx/LevelUp", {"Upgrade_Hero"}},
        {"Fx/ImmortalShield", {"start", "loop", "warning", "end"}},
        {"Fx/Impact",
         {"orange", "green", "blue", "pink", "purple", "yellow", "turquoise", "red", "blue_yellow", "pink_yellow",
          "purple_blue", "turquoise_pink"}},
        {"Fx/IceSlow", {"loop"}},
        {"Fx/HPUp", {"animation"}},
        {"Fx/SpeedUp", {"animation"}},
        {"Fx/BloodOnHit", {"animation"}},
        {"Fx/MovingDirector", {"idle"}},
    };
    for (const auto& [path, animations] : effects) {
        const RigData& rig = *RigData::Load(path);
        for (const char* name : animations) EXPECT_TRUE(rig.FindAnimation(name)) << path << " " << name;
    }
    for (const DamEffect effect : EnumValues<DamEffect>()) {
        if (effect == DamEffect::None) continue;
        const RigData* rig = RigData::Find(fmt::format("Fx/Dam/{}", effect));
        EXPECT_TRUE(rig && rig->FindAnimation("loop")) << EnumName(effect);
    }
    for (const char* status :
         {"LockWeapon", "LockMovement", "ReverseMovement", "ScarecrowTrapPoison", "IceSlow", "Burn"}) {
        EXPECT_TRUE(Sprite::Find(fmt::format("Fx/Hero/Status/{}", status))) << status;
    }
}

}  // namespace
