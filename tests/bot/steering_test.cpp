#include "playtest/autoplay/steering.h"

#include <algorithm>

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

// Walks the hero one frame the way the bot chose, stopped by the walls' faces as the real hero's body is.
void Walk(Field& field, Steering& steering, const Rect& faces) {
    const Vec2 step = steering.Choose(field, kFrame) * field.heroSpeed * kFrame;
    field.hero.x = std::clamp(field.hero.x + step.x, faces.min.x + field.heroRadius, faces.max.x - field.heroRadius);
    field.hero.y = std::clamp(field.hero.y + step.y, faces.min.y + field.heroRadius, faces.max.y - field.heroRadius);
}

// A gem in the corner of a walled cave, as the twelfth world's lie after a crowd dies there: the walls' margin keeps
// the bot from it, and it must not stand dithering beside it for good, as it did until a wave of shamans killed it.
TEST(Bot, LeavesAPickupItCannotGetNearer) {
    Field field;
    field.heroSpeed = 3;
    field.walls = Rect{{-12, -14.6f}, {12, 14.6f}};
    const Rect faces{{-11.5f, -14.1f}, {11.5f, 14.1f}};
    field.hero = {-7, -10};
    field.pickups.push_back({.position = {-10.4f, -12.8f}});

    Steering steering;
    float farthestLate = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Walk(field, steering, faces);
        ASSERT_GT(Distance(field.hero, field.pickups[0].position), 0.5f) << "out of reach in this test";
        if (frame > 60 * 12) farthestLate = std::max(farthestLate, Distance(field.hero, field.pickups[0].position));
    }
    EXPECT_GT(farthestLate, 3) << "it went on with the run";
}

// A gem just short of a hole in the bridge: the hero's hit box reaches above its feet, and the hole takes the hero
// at the hit box's touch, so the bot keeps that box clear of the hole rather than walk in after the gem.
TEST(Bot, KeepsItsHitBoxOutOfAHole) {
    Field field;
    field.heroSpeed = 3;
    field.walls = Rect{{-4.3f, -1e6f}, {4.3f, 1e6f}};
    const Rect faces{{-3.8f, -1e6f}, {3.8f, 1e6f}};
    field.heroHitBox = {{-0.26f, 0.03f}, {0.26f, 1.0f}};
    const Rect hole = Rect::Around({-1.6f, -9}, {2.6f, 1.3f});
    field.holes.push_back(hole);
    field.hero = {0.5f, -6};
    field.pickups.push_back({.position = {-1.2f, -10.3f}});
    field.pickups.push_back({.position = {0.8f, -12}});

    Steering steering;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Walk(field, steering, faces);
        const Rect box{field.hero + field.heroHitBox.min, field.hero + field.heroHitBox.max};
        ASSERT_FALSE(box.Overlaps(hole)) << "in the hole at " << field.hero.x << ", " << field.hero.y;
        std::erase_if(field.pickups, [&](const FieldPickup& pickup) {
            return Distance(pickup.position, field.hero) < field.heroRadius + 0.2f;
        });
    }
    EXPECT_EQ(field.pickups.size(), 1) << "the gem clear of the hole is fetched, the one by it left";
}

}  // namespace
