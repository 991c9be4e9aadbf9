#include "playtest/autoplay/steering.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kCrossbowReach = 5.5f;  // the first hero's weapon aims no farther

struct BossCase {
    const char* name;
    float bossSpeed;
};

// The bot alone with a boss in a round arena, starting at the arena's edge: it closes in to where its weapon reaches
// and keeps there, never touching the boss, whether the boss walks at it or stands.
class BossStandoff : public testing::TestWithParam<BossCase> {};

TEST_P(BossStandoff, KeepsTheBossWithinReach) {
    Field field;
    field.hero = {13, 0};
    field.heroSpeed = 3;
    field.arena = FieldArena{.centre = {0, 0}, .round = true, .radius = 15};
    field.enemies.push_back({.position = {0, 0}, .radius = 0.8f, .boss = true});
    FieldBody& boss = field.enemies.back();

    Steering steering;
    int framesInReach = 0, framesJudged = 0;
    float closest = 1e9f;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        field.hero = field.hero + steering.Choose(field, kFrame) * field.heroSpeed * kFrame;
        const Vec2 toward = field.hero - boss.position;
        boss.velocity = Length(toward) > 1e-3f ? Normalized(toward) * GetParam().bossSpeed : Vec2{0, 0};
        boss.position = boss.position + boss.velocity * kFrame;
        const float distance = Distance(field.hero, boss.position);
        closest = std::min(closest, distance - boss.radius - field.heroRadius);
        if (frame < 60 * 10) continue;
        ++framesJudged;
        if (distance <= kCrossbowReach) ++framesInReach;
    }
    EXPECT_GT(framesInReach, framesJudged * 9 / 10);
    EXPECT_GT(closest, 0);
    EXPECT_EQ(field.arena->Overshoot(field.hero, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Bot, BossStandoff, testing::Values(BossCase{"Walking", 1.0f}, BossCase{"Standing", 0.0f}),
                         [](const testing::TestParamInfo<BossCase>& info) { return std::string(info.param.name); });

}  // namespace
