/*
 * Plays one floating text from its spawn to its return to the pool, reading scale, alpha, height
 * and pool count on the way. Each wait goes on from the one before, so changing one shifts every
 * later check.
 */
#include "foundation/widgets/text_effect.h"

#include "engine/scene/prefab.h"
#include "engine/ui/ui_label.h"
#include "support/engine_test.h"

namespace {

using TextEffectTest = EngineTest;

TEST_F(TextEffectTest, PopsThenFadesWhileItRisesAndGoesBackToItsPool) {
    const Prefab<TextEffect> prefab = Prefab<TextEffect>::Load("Prefabs/Effect/TextEffect");
    const Ref<TextEffect> text = prefab.Spawn({0, 0}, 0, &TextEffect::GetTextFXParent());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetNode().Parent()->Name(), "TextFXParent");
    text->Show("128", {5, 5}, Color::Hex(0xffc83d, 0.2f), 2, 0);
    EXPECT_EQ(text->m_LbDam->Text(), "128");
    // The label starts fully opaque, whatever alpha the colour carries, here 0.2.
    EXPECT_EQ(text->m_LbDam->Alpha(), 1);

    RunSeconds(0.15f);
    // The size passed to Show is 2, and the pop peaks at 1.5 times that.
    EXPECT_NEAR(text->GetNode().LocalScale().x, 3, 0.05f) << "half as big again";
    RunSeconds(0.15f);
    // With no time to live the fade and the rise begin right after the pop.
    RunSeconds(0.1f);
    EXPECT_LT(text->m_LbDam->Alpha(), 1);
    EXPECT_GT(text->GetNode().LocalPosition().y, 0);
    RunSeconds(0.6f);
    EXPECT_NEAR(text->GetNode().LocalPosition().y, 2.5f, 1e-3f);
    EXPECT_EQ(Pool::SpawnedCount(*prefab.Source()), 1) << "given back three seconds after it is done";
    RunSeconds(3);
    EXPECT_EQ(Pool::SpawnedCount(*prefab.Source()), 0);

    // Undoes the fade and the scaling, which a reused text would otherwise start with.
    text->ResetData();
    EXPECT_EQ(text->m_LbDam->Alpha(), 1);
    EXPECT_EQ(text->GetNode().LocalScale(), (Vec2{1, 1}));
}

}  // namespace
