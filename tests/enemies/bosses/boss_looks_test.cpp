#include <fmt/format.h>

#include "boss_fight_fixture.h"
#include "data/catalogue/enemies/db_enemy_look.h"
#include "data/enums/boss_name_code.h"
#include "enemies/bosses/boss_behavior.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "support/screenshot.h"

namespace {

// Every boss row, the golem first as the look's measure.
std::vector<std::string> BossCodes() {
    std::vector<std::string> codes{"act1_golem1"};
    for (const Shared<DBEnemyLook>& row : DBHelper::GetList<DBEnemyLook>())
        if (ParseEnum<BossNameCode>(row->name_code) && row->name_code != codes.front()) codes.push_back(row->name_code);
    return codes;
}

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
    const std::vector<std::string> codes = BossCodes();
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        m_Hero->m_HeroDataCurrent->m_HP = kHeroHP;
        BossController& boss = SpawnBoss(code);
        const auto attacking = [&] {
            const BossBehavior* skill = boss.m_CurrentSkill.Get();
            return skill && skill->IS_ACTIVE && !dynamic_cast<const MovingBehavior*>(skill) &&
                   !dynamic_cast<const IdleBehavior*>(skill);
        };
        // Past its coming in; one that only roams attacks on its own clock, and is caught drawing back for a fan.
        RunSeconds(3);
        const bool roams = boss.Repertoire().size() == 1;
        ASSERT_TRUE(
            RunUntil(roams ? std::function<bool()>([] { return true; }) : std::function<bool()>(attacking), 90));
        RunSeconds(roams ? 2.5f : 0.6f);
        // One caught between the two flashes of a teleport is taken again a moment later.
        Bitmap shot;
        int lit = 0;
        for (int tries = 0; tries < 5; ++tries) {
            camera.GetNode().SetPosition((boss.Position() + m_Hero->Position()) / 2.0f);
            RunFrames(1);
            shot = Screenshot(fmt::format("boss_{}_attacking", code));
            lit = 0;
            for (int y = 0; y < shot.height; y += kShrink)
                for (int x = 0; x < shot.width; x += kShrink) lit += shot.At(x, y) != shot.At(0, 0);
            if (lit > shot.width * shot.height / (kShrink * kShrink * 400)) break;
            RunSeconds(0.3f);
        }
        if (sheet.width == 0) {
            const int rows = (static_cast<int>(codes.size()) + kColumns - 1) / kColumns;
            sheet = Bitmap(shot.width / kShrink * kColumns, shot.height / kShrink * rows);
        }
        const int cellW = shot.width / kShrink, cellH = shot.height / kShrink;
        const int left = placed % kColumns * cellW, top = placed / kColumns * cellH;
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW; ++x) sheet.At(left + x, top + y) = shot.At(x * kShrink, y * kShrink);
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
