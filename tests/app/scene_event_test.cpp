#include "app/event_scene/scene_event.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/config/game_player_prefs.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/widgets/anim_show_ui.h"
#include "loadout/heroes/item_hero.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class SceneEventTest : public WithUi<ShippedDataTest> {
protected:
    SceneEvent& Open() {
        SceneEvent::Open("EventGoblinRush");
        EXPECT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_EVENT; }));
        RunSeconds(0.5f);
        return *Node::Find(SceneConfig::SCENE_EVENT)->FindComponent<SceneEvent>();
    }
};

TEST_F(SceneEventTest, WithNoHeroOwnedTheFirstIsShownButALockedHeroCannotBeChosen) {
    GamePlayerPrefs::SaveCurHeroID("sold-long-ago");
    SceneEvent& scene = Open();
    EXPECT_EQ(SceneEvent::CurrentEventNameCode, "EventGoblinRush");
    EXPECT_TRUE(IsShown("ItemEvent_EventGoblinRush/BtnPlay"));
    ASSERT_TRUE(scene.m_SelectedHero);
    EXPECT_EQ(scene.m_SelectedHero->m_NameCode, "Knight");

    EXPECT_FALSE(scene.m_SelectedHero->m_IsUnlock);
    // Every hero has its card, the chosen one marked, each appearing a tenth of a second after the one before.
    ASSERT_GT(scene.m_ListItemHeroes.size(), 1u);
    for (size_t i = 0; i < scene.m_ListItemHeroes.size(); ++i) {
        const ItemHero& card = *scene.m_ListItemHeroes[i];
        EXPECT_EQ(card.m_SelectedFrame->IsActiveSelf(), card.m_HeroData->m_NameCode == "Knight") << i;
        EXPECT_FLOAT_EQ(card.GetNode().Get<AnimShowUI>()->m_DelayAnim, 0.1f * static_cast<float>(i));
    }

    // A hero the player does not have is only shown: choosing it says so and changes nothing.
    Tap("ItemHeroKnight");
    EXPECT_THAT(TextOf("Toast"), testing::HasSubstr("Unlock this hero first"));
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "sold-long-ago");
}

}  // namespace
