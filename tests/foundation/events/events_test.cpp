/*
 * Pins the strings behind the event constants and then follows one notification hub through
 * observers, posts and a scene change. The counter is shared by both observers, so its value after
 * each post shows who was called.
 */
#include "engine/scene/scenes.h"
#include "foundation/events/game_event.h"
#include "foundation/events/ingame_notification_center.h"
#include "support/engine_test.h"

namespace {

using EventsTest = EngineTest;

TEST_F(EventsTest, AReceiverIsCalledByTheNamesValueNotTheConstantsName) {
    EXPECT_STREQ(GameConstants::GameEvent::UPDATE_MONEY, "OnUpdateMoney");
    EXPECT_STREQ(GameConstants::GameEvent::EVENT_RELOAD_STAT, "OnReloadStats");
    EXPECT_STREQ(GameConstants::GameEvent::EVENT_GET_NEW_EQUIPMENTS, "EVENT_GET_NEW_EQUIPMENTS");
    EXPECT_STREQ(GameConstants::GameEvent::EVENT_GET_NEW_HEROES, "EVENT_GET_NEW_HEROES");
}

TEST_F(EventsTest, TheRunsHubOutlivesScenesAndForgetsANameWhoseObserversLeft) {
    IngameNotificationCenter& hub = IngameNotificationCenter::DefaultCenter();
    EXPECT_EQ(hub.GetNode().Name(), "Default Ingame Notification Center");
    EXPECT_EQ(&IngameNotificationCenter::DefaultCenter(), &hub);
    Node& stranger = Node::Create("Stranger");
    Node& watcher = Node::Create("Watcher");
    // Without this the watcher would go with the old scene, and the post after the load would have
    // no observer left to count it.
    watcher.KeepAcrossScenes();
    int boxes = 0;
    hub.AddObserver("OnBoxDestroyed", watcher, [&](const MessageData& data) { boxes += data.contains("enemy"); });
    hub.AddObserver("", watcher, [&](const MessageData&) { ++boxes; });

    // Removing a node that did not register must leave the watcher's entry under the same name in
    // place.
    hub.RemoveObserver("OnBoxDestroyed", stranger);
    hub.PostNotification("OnBoxDestroyed", {{"enemy", 1}});
    // The other observer adds one unconditionally, so a count of 2 here would mean that it heard
    // this post too.
    EXPECT_EQ(boxes, 1);

    Templates::Register("Scenes/Elsewhere", [](Node&) {});
    Scenes::Load("Elsewhere");
    RunFrames(2);
    EXPECT_EQ(&IngameNotificationCenter::DefaultCenter(), &hub);
    hub.PostNotification("OnBoxDestroyed", {{"enemy", 2}});
    EXPECT_EQ(boxes, 2);

    hub.RemoveObserver("OnBoxDestroyed", watcher);
    hub.PostNotification("OnBoxDestroyed", {{"enemy", 3}});
    EXPECT_EQ(boxes, 2);
}

}  // namespace
