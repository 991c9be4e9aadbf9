#include "home/event_scene/scene_event.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/worlds/db_event.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/config/game_player_prefs.h"
#include "data/save/game_data.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_label.h"
#include "events/event_mode/item_event.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/widgets/anim_show_ui.h"
#include "home/header/ui_header.h"
#include "rewards/slots/item_hero.h"
#include "rules/event_mode/event_utils.h"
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

// The scene's title goes on the header's stack: a title shown over it and taken back leaves the scene's own, whose
// back press then leads home.
TEST_F(SceneEventTest, TheScenesTitleComesBackWhenATitleOverItIsTakenBack) {
    CreatePlayer();
    Open();
    UIHeader& header = UIHeader::getInstance();
    bool overBack = false;
    header.ShowTitle(HeaderTitleModel("world_map", [&overBack] { overBack = true; }));
    header.OnClickBack();
    EXPECT_TRUE(overBack);
    EXPECT_EQ(header.m_LbTitle->Text(), LanguageUtils::GetLocalizeShort("event"));
    header.OnClickBack();
    EXPECT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_HOME; }));
}

// Wednesday 4 March: Goblin Rush runs from Monday to Wednesday, Frost Night opens on Thursday, Ember Hunt on Saturday.
class SceneEventPlayerTest : public SceneEventTest {
protected:
    SceneEventPlayerTest() {
        GetClock().Set(DateTime(2026, 3, 4, 10, 0));
        m_Game = CreatePlayer();
        EventUtils::CheckResetEvent();
    }

    const DBEvent& Goblins() { return *DBHelper::GetEventByNameCode("EventGoblinRush"); }

    Shared<DBGameData> m_Game;
};

TEST_F(SceneEventPlayerTest, TheOpenEventComesFirstAndTheClosedOnesByTheirOpening) {
    SceneEvent& scene = Open();
    std::vector<std::string> order;
    for (const Node* child : scene.eventHolder->Children()) order.push_back(child->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"ItemEvent_EventGoblinRush", "ItemEvent_EventFrostNight",
                                               "ItemEvent_EventEmberHunt"}));
}

TEST_F(SceneEventPlayerTest, AStartShortOfStaminaOrAttemptsSaysSoAndSpendsNothing) {
    *m_Game->stamina = {.type = DBStamina::kCounted, .value = 3};
    Open();
    Tap("ItemEvent_EventGoblinRush/BtnPlay");
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupStamina"));
    EXPECT_EQ(EventUtils::GetAttemp(Goblins()), 0);
    EXPECT_EQ(Scenes::Current(), SceneConfig::SCENE_EVENT);
}

TEST_F(SceneEventPlayerTest, ARechargeBuysTheDaysRunsBackUntilNoneIsLeft) {
    EventUtils::SetAttemp(Goblins(), 3);
    EventUtils::SetRecharge(Goblins(), 1);
    m_Game->ruby = 100;
    SceneEvent& scene = Open();
    Tap("ItemEvent_EventGoblinRush/BtnRecharge");
    RunFrames(3);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 40);
    EXPECT_EQ(EventUtils::GetAttemp(Goblins()), 0);
    EXPECT_TRUE(IsShown("ItemEvent_EventGoblinRush/BtnPlay")) << "the cards were loaded again";

    // A second recharge would be one too many: the rules refuse it and the cards stay as they are.
    EventUtils::SetAttemp(Goblins(), 3);
    EventUtils::SetRecharge(Goblins(), 2);
    const Ref<ItemEvent> card = scene.dictItemEvent["EventGoblinRush"];
    scene.DoRecharge(Goblins());
    RunFrames(3);
    EXPECT_THAT(TextOf("Toast"), testing::HasSubstr("No recharges left today"));
    EXPECT_EQ(scene.dictItemEvent["EventGoblinRush"], card);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 40);
}

}  // namespace
