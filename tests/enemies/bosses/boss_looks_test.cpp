#include <fmt/format.h>

#include "boss_fight_fixture.h"
#include "enemies/bosses/boss_behavior.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "support/screenshot.h"

namespace {

// The bosses of the later families, with the golem first as the look's measure.
constexpr const char* kCodes[] = {
    "act1_golem1",  "act2_ghost3",  "act9_ghost4",  "act28_ghost7",       "act34_bat3",        "act3_eyebat4",
    "act11_witch1", "act12_witch2", "act40_witch4", "act38_ice_merriman", "act37_polar_bear1", "act38_ice_troll4",
    "act23_wolf3",  "act36_wolf4",  "gold_wolf2",   "act24_snail4",       "act22_starfish1",   "act26_octopus3",
    "act2_bee1",    "act4_bee2",    "act17_bee3",   "gold_bee2",          "act9_balrog1",      "act19_pig2",
    "act14_gaur1",  "gold_gaur1",   "act5_flower3", "act5_flower4",       "act6_flower5",      "act3_dragon1",
    "gold_dragon1", "act8_dragon3", "act20_dragon4"};
constexpr int kColumns = 4;
constexpr int kShrink = 3;

// Every boss caught in the middle of an attack, its wind-up or its strike on screen beside the hero, each frame
// gathered into one sheet (boss_attacks.png, with GORVASK_SCREENSHOTS set) to be set beside the look's golem.
TEST_F(BossFightTest, EveryBossIsCaughtMidAttackOnOneSheet) {
    Camera& camera = Node::Create("Camera").Add<Camera>(9);
    camera.SetBackground(Color::Hex(0x5f8f4e));
    camera.GetNode().SetPosition({0, 2.5f});
    Bitmap sheet;
    int placed = 0;
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        m_Hero->m_HeroDataCurrent->m_HP = kHeroHP;
        BossController& boss = SpawnBoss(code);
        const auto attacking = [&] {
            const BossBehavior* skill = boss.m_CurrentSkill.Get();
            return skill && skill->IS_ACTIVE && !dynamic_cast<const MovingBehavior*>(skill) &&
                   !dynamic_cast<const IdleBehavior*>(skill);
        };
        // Past its coming in; the eye bat attacks on its own clock while it roams, and is caught drawing back for a
        // fan.
        RunSeconds(3);
        const bool roams = std::string_view(code) == "act3_eyebat4";
        ASSERT_TRUE(
            RunUntil(roams ? std::function<bool()>([] { return true; }) : std::function<bool()>(attacking), 90));
        RunSeconds(roams ? 2.5f : 0.6f);
        camera.GetNode().SetPosition((boss.Position() + m_Hero->Position()) / 2.0f);
        RunFrames(1);
        const Bitmap shot = Screenshot(fmt::format("boss_{}_attacking", code));
        if (sheet.width == 0) {
            const int rows = (static_cast<int>(std::size(kCodes)) + kColumns - 1) / kColumns;
            sheet = Bitmap(shot.width / kShrink * kColumns, shot.height / kShrink * rows);
        }
        const int cellW = shot.width / kShrink, cellH = shot.height / kShrink;
        const int left = placed % kColumns * cellW, top = placed / kColumns * cellH;
        int lit = 0;
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW; ++x) {
                const Pixel pixel = shot.At(x * kShrink, y * kShrink);
                sheet.At(left + x, top + y) = pixel;
                lit += pixel != shot.At(0, 0);
            }
        EXPECT_GT(lit, cellW * cellH / 400) << "the boss and what it throws are on screen";
        ++placed;
        EXPECT_TRUE(boss.DoHitted(Hit(1e7f, 2000 + placed)));
        EXPECT_TRUE(RunUntil([&] { return !boss.IsActive(); }, 5));
        RunSeconds(6);
    }
    if (const char* folder = std::getenv("GORVASK_SCREENSHOTS"))
        sheet.SavePng(std::filesystem::path(folder) / "boss_attacks.png");
}

}  // namespace
