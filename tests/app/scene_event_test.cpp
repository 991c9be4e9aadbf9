#include "app/event_scene/scene_event.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/config/game_player_prefs.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_config.h"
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

    // A hero the player does not have is only shown: choosing it says so and changes nothing.
    Tap("Hero_Knight");
    EXPECT_THAT(TextOf("Toast"), testing::HasSubstr("Unlock this hero first"));
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "sold-long-ago");
}

}  // namespace
