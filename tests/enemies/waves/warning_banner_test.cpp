/*
 * Checks when the warning banner shows and hides, which of its two texts is up and which animation
 * plays. Some tests let a round's schedule raise the banner, and others call its show methods
 * directly to time the hiding alone.
 */
#include "engine/animation/rig.h"
#include "run/hud/ui_boss_warning.h"
#include "waves_fixture.h"

namespace {

// The run scene with its banner, as the run screen builds it.
class WarningBannerTest : public WavesTest {
protected:
    // The base constructor has already made the scene, so the banner can be attached to it here,
    // before a test builds its round.
    WarningBannerTest() {
        m_Scene->m_UIBossWarning = Prefab<UIBossWarning>::Load(UIBossWarning::kTemplate).Instantiate();
        m_Banner = m_Scene->m_UIBossWarning;
    }

    bool Shown() const { return m_Banner->GetNode().IsActiveSelf(); }
    bool BossTextShown() const { return m_Banner->bossText->IsActiveSelf(); }
    bool HugeTextShown() const { return m_Banner->hugeText->IsActiveSelf(); }
    bool Playing(std::string_view animation) const { return m_Banner->m_AnimWarning->IsCurrent(0, animation); }

    Ref<UIBossWarning> m_Banner;
};

TEST_F(WarningBannerTest, TheBossBannerComesFiveSecondsAheadAndGoesWhenTheBossArrives) {
    EnemyRoundController& round =
        MakeRound(Zone("  wave 0\n    spawn every 0.5 s limit 2: act1_slime1\n  boss 7: act1_orc3\n"));
    ASSERT_FALSE(Shown());
    round.ActiveRound();
    // The boss is due at 7 s, so the banner is due at 2 s, between the stops at 1.9 and 2.1 s. The
    // last run of 4.9 s ends at 7 s.
    RunSeconds(1.9f);
    EXPECT_FALSE(Shown());
    RunSeconds(0.2f);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Playing("Appear_Boss_Assault"));
    EXPECT_TRUE(BossTextShown());
    EXPECT_FALSE(HugeTextShown());
    RunSeconds(4.9f);
    EXPECT_TRUE(round.m_BossWave->m_Activated);
    EXPECT_FALSE(Shown()) << "the boss's arrival takes the banner away";
}

TEST_F(WarningBannerTest, AHugeWaveShowsItsOwnBannerUntilItStarts) {
    EnemyRoundController& round = MakeRound(Zone(
        "  wave 0\n    spawn every 0.5 s limit 2: act1_slime1\n  huge 6\n    spawn every 0.5 s limit 2: act1_orc1\n"
        "  boss 30: act1_orc3\n"));
    round.ActiveRound();
    // Five seconds ahead of the huge wave at 6 s is 1 s, so the banner is up at 1.1 s and gone at
    // 6.1 s.
    RunSeconds(1.1f);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Playing("Appear_Huge_Wave"));
    EXPECT_TRUE(HugeTextShown());
    EXPECT_FALSE(BossTextShown());
    RunSeconds(5);
    EXPECT_TRUE(round.m_ListBigWave.at(0)->m_Activated);
    EXPECT_FALSE(Shown());
}

TEST_F(WarningBannerTest, TheBannerHidesFiveSecondsAfterItFirstShowed) {
    m_Banner->ShowWarningBoss();
    RunSeconds(2);
    // The second warning swaps the text at 2 s, but the hiding stays at 5 s: the banner is still
    // up at 4.9 s and gone at 5.1 s.
    m_Banner->ShowWarning();
    EXPECT_TRUE(HugeTextShown());
    EXPECT_FALSE(BossTextShown());
    RunSeconds(2.9f);
    ASSERT_TRUE(Shown()) << "a second warning does not move the hiding";
    RunSeconds(0.2f);
    EXPECT_FALSE(Shown());
}

TEST_F(WarningBannerTest, ItsTextsGoWhenTheAnimationEndsThoughTheBannerStays) {
    m_Banner->ShowWarningBoss();
    // Stops short of the banner's own hiding at 5 s, so that only the texts have gone.
    RunSeconds(4.7f);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(BossTextShown());
    EXPECT_FALSE(HugeTextShown());
}

TEST_F(WarningBannerTest, ASkippedBossShowsNoBanner) {
    EnemyRoundController& round =
        MakeRound(Zone("  wave 0\n    spawn every 0.5 s limit 2: act1_slime1\n  boss 6 skip\n"));
    round.ActiveRound();
    // A banner raised five seconds ahead, at 1 s, would stay until 6 s, so this one look at 5.9 s
    // would still catch it.
    RunSeconds(5.9f);
    EXPECT_FALSE(Shown());
}

}  // namespace
