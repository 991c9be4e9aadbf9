/*
 * Walks the enemy codes of the first three acts and checks that the art each one needs can be
 * found by name. A code with a rig must offer the animations, timed events, elite skin and crown;
 * a code without one must have its two sprites instead. The slash rig belongs to no single code
 * and is checked once after the loop.
 */
#include "data/enums/enemy_name_code.h"
#include "engine/animation/rig_data.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace {

class EnemyLooksTest : public EngineTest {};

// `at` is a share of the animation's length, not seconds: 1 on a 0.8 s animation expects the event
// at 0.8 s. A failed ASSERT_TRUE or FAIL returns from this helper alone, so the caller goes on to
// its next check.
void ExpectEvent(const RigAnimation* animation, std::string_view event, std::optional<float> at = {}) {
    ASSERT_TRUE(animation);
    const std::optional<float> time = animation->EventTime(event);
    if (!time) FAIL() << animation->name << " has no event " << event;
    if (at) EXPECT_FLOAT_EQ(*time, *at * animation->duration) << animation->name;
}

// A kind of the first worlds is a rig that plays what either kind of enemy look asks for, or two flip-books.
TEST_F(EnemyLooksTest, EveryKindOfTheFirstWorldsMovesStrikesAndDies) {
    for (const EnemyNameCode code : EnumValues<EnemyNameCode>()) {
        const std::string name = EnumName(code);
        // The underscore matters: "act1" alone would also let in names such as "act10_".
        if (!name.starts_with("act1_") && !name.starts_with("act2_") && !name.starts_with("act3_")) continue;
        SCOPED_TRACE(name);
        if (const RigData* rig = RigData::Find("Enemies/" + name)) {
            for (const char* animation : {"run", "Normal", "idle", "hitted", "appear", "Die"}) {
                EXPECT_TRUE(rig->FindAnimation(animation)) << animation;
            }
            ExpectEvent(rig->FindAnimation("atk"), "attack");
            ExpectEvent(rig->FindAnimation("attack"), "attack");
            ExpectEvent(rig->FindAnimation("die"), "die", 1);
            EXPECT_NE(rig->FindSkin("elite"), -1);
            EXPECT_TRUE(rig->art.Part("crown.elite")) << "the elite wears no crown";
        } else {
            for (const std::string clip : {"_Normal", "_Die"}) {
                EXPECT_GE(Sprite::Load("Enemies/" + name + clip).Parts().size(), 2u) << clip;
            }
        }
    }
    const RigData& slash = *RigData::Load("Enemies/EnemySlash");
    EXPECT_TRUE(slash.FindAnimation("Normal") && slash.FindAnimation("attack"));
}

}  // namespace
