/*
 * Checks the floating numbers and messages of combat at two levels: by spawning them directly and
 * by hitting enemies, which spawn them in turn. The direct tests cover the look chosen from value
 * and flags, the cases that show nothing, and the rise, fade and return to the pool. The fixture
 * registers its own template with the prefab manager, and the tests count what is out of that
 * template's pool. Display setting and game mode live in shared singletons, so a test that changes
 * them must put them back.
 */
#include "combat/damage/text_dmg_effect.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/pool.h"
#include "foundation/text/game_setting.h"
#include "rules/pools/game_prefab_manager.h"
#include "run/state/game_data_manager.h"

namespace {

class TextDMGEffectTest : public EnemyTest {
protected:
    TextDMGEffectTest() { GamePrefabManager::getInstance().m_PrefTextDMGNew = m_Template; }
    // Restoring the setting here, and not at the end of the test that switches it off, makes it
    // hold even when that test stops early.
    ~TextDMGEffectTest() override { GameSetting::getInstance().SHOW_TEXT_DAM = true; }

    int Shown() const { return Pool::SpawnedCount(*m_Template.Source()); }

    // This initialiser runs before the constructor's body, which is why the constructor can
    // already hand the template over.
    Prefab<> m_Template = Prefab<>::Load("Prefabs/UI/Common/TextDMGEffect");
};

// What a value or message shows: its text, its colour by sign and flags, its size and the burst behind a critical.
TEST_F(TextDMGEffectTest, ValueAndFlagsChooseTextColourAndSize) {
    // Expected colours are read from the template itself, so recolouring it does not break the
    // table.
    const TextDMGEffect& look = *m_Template.As<TextDMGEffect>().operator->();
    struct Case {
        float value;
        bool crit, skill;
        const char* text;
        Color color;
        float scale;
    };
    // Rounding comes before shortening: 999.6 first becomes 1000 and then reads 1.00 K. When a hit
    // is both critical and from a skill, the skill's colour wins, while the critical burst still
    // shows.
    const Case cases[] = {
        {-12.4f, false, false, "12", look.m_ColorDam, 1},
        {-2.5f, false, false, "2", look.m_ColorDam, 1},  // half to even
        {-3.5f, false, false, "4", look.m_ColorDam, 1},
        {-0.4f, false, false, "0", look.m_ColorDam, 1},
        {-999.6f, false, false, "1.00 K", look.m_ColorDam, 1},
        {-12345, true, false, "12.34 K", look.m_ColorCrit, 1.25f},
        {-40, true, true, "40", look.m_ColorSkill, 2.5f},
        {50, false, false, "50", look.m_ColorBuff, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        const Ref<TextDMGEffect> text = TextDMGEffect::Spawn({1, 2}, each.value, each.crit, each.skill);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->m_LbDam->GetText(), each.text);
        EXPECT_EQ(text->m_LbDam->GetColor(), each.color.WithAlpha(1));
        EXPECT_FLOAT_EQ(text->GetNode().LocalScale().x, each.scale);
        EXPECT_EQ(text->m_CritImg->GetNode().IsActiveSelf(), each.crit);
    }
    // If two of these colours were equal, the table could pass with the wrong one chosen, so they
    // must differ.
    EXPECT_NE(look.m_ColorDam, look.m_ColorCrit);
    EXPECT_NE(look.m_ColorCrit, look.m_ColorSkill);

    const Ref<TextDMGEffect> stunned = TextDMGEffect::Spawn({0, 0}, std::string("Stunned!"), false, false);
    ASSERT_TRUE(stunned);
    EXPECT_EQ(stunned->m_LbDam->GetColor(), Color::White());
    EXPECT_FLOAT_EQ(stunned->GetNode().LocalScale().x, 1);
    GameDataManager::getInstance().m_GameMode = GameMode::PvP;
    EXPECT_FLOAT_EQ(TextDMGEffect::Spawn({0, 0}, std::string("Stunned!"), false, false)->GetNode().LocalScale().x,
                    0.75f);
    GameDataManager::getInstance().m_GameMode = GameMode::StoryMode;
}

TEST_F(TextDMGEffectTest, ShowsNothingForZeroAnEmptyMessageOrWithNumbersOff) {
    // Exactly zero shows nothing, even when critical, whereas -0.4 in the table above still shows
    // a "0".
    EXPECT_FALSE(TextDMGEffect::Spawn({0, 0}, 0.0f, true, false));
    EXPECT_FALSE(TextDMGEffect::Spawn({0, 0}, std::string(), false, false));
    GameSetting::getInstance().SHOW_TEXT_DAM = false;
    EXPECT_FALSE(TextDMGEffect::Spawn({0, 0}, -10.0f, true, false));
    EXPECT_FALSE(TextDMGEffect::Spawn({0, 0}, std::string("Stunned!"), false, false));
    EXPECT_EQ(Shown(), 0);
}

// It rises a unit, fades out within 0.8 s and goes back to its pool after 3 s.
TEST_F(TextDMGEffectTest, RisesFadesAndReturnsToItsPool) {
    const Ref<TextDMGEffect> text = TextDMGEffect::Spawn({1, 2}, -10.0f, true, false);
    ASSERT_TRUE(text);
    EXPECT_EQ(Shown(), 1);
    RunSeconds(0.25f);
    EXPECT_GT(text->GetNode().Position().y, 2.5f);
    EXPECT_FLOAT_EQ(text->m_LbDam->Alpha(), 1);
    RunSeconds(0.1f);
    EXPECT_NEAR(text->GetNode().Position().y, 3, 0.01f);
    RunSeconds(0.5f);
    // At 0.85 s the text is invisible but still out of the pool; it goes back only after 3 s, here
    // checked at 3.15 s.
    EXPECT_FLOAT_EQ(text->m_LbDam->Alpha(), 0);
    EXPECT_FLOAT_EQ(text->m_CritImg->Alpha(), 0);
    EXPECT_EQ(Shown(), 1);
    RunSeconds(2.3f);
    EXPECT_EQ(Shown(), 0);

    // Its next use starts opaque again.
    const Ref<TextDMGEffect> again = TextDMGEffect::Spawn({0, 0}, -10.0f, false, false);
    // The pool returns the very object that had faded to 0, so spawning has to reset its opacity.
    EXPECT_EQ(again, text);
    EXPECT_FLOAT_EQ(again->m_LbDam->Alpha(), 1);
}

// Across all enemies one ordinary number shows per 0.1 s; every critical one shows.
TEST_F(TextDMGEffectTest, EnemiesShowOneOrdinaryNumberATenthOfASecondButEveryCritical) {
    std::vector<EnemyController*> enemies;
    for (int i = 0; i < 4; ++i) enemies.push_back(&Spawn("act1_orc1", {2.0f + i, 0}));
    int id = 100;
    // All four hits land in the same frame, so one number shows. The four criticals then bring the
    // count to 5 within the same tenth of a second, and after 0.15 s an ordinary number may show
    // again, the sixth.
    for (EnemyController* enemy : enemies) enemy->DoHitted(Hit(5, ++id));
    EXPECT_EQ(Shown(), 1);
    for (EnemyController* enemy : enemies) {
        DamModel crit = Hit(5, ++id);
        crit.m_IsCrit = true;
        enemy->DoHitted(crit);
    }
    EXPECT_EQ(Shown(), 5);
    RunSeconds(0.15f);
    enemies[0]->DoHitted(Hit(5, ++id));
    EXPECT_EQ(Shown(), 6);
}

}  // namespace
