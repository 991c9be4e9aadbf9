/*
 * Calls the default EnemyObserverCenter with empty and unheard names and compares the log lines
 * that each call adds. No enemy event is raised, so the shared counter must still be 0 at the end.
 */
#include "enemies/units/enemy_observer_center.h"
#include "engine/scene/node.h"
#include "foundation/constants.h"
#include "foundation/events/notification_key.h"
#include "support/engine_test.h"

namespace {

using EnemyObserverCenterTest = EngineTest;

// The debug log tells a nameless observer apart from a name that nobody hears, with one line for each whatever the
// call; the calls themselves do nothing.
TEST_F(EnemyObserverCenterTest, ANamelessObserverAndAnUnheardNameEachHaveTheirOwnLine) {
    Constants::Get().TEST_MODE = Constants::Get().SHOW_LOG = true;
    EnemyObserverCenter& center = EnemyObserverCenter::DefaultCenter();
    EXPECT_EQ(center.GetNode().Name(), "Default Enemy Observer Center");
    Node& watcher = Node::Create("Watcher");
    int heard = 0;
    const auto count = [&heard](EnemyController&) { ++heard; };
    const std::string nameless = "Null name specified for notification in AddObserver.";
    const std::string unheard = "No observers with name like this.";

    struct Case {
        std::function<void()> call;
        // An empty string means that the call must log nothing at all.
        std::string line;
    };
    for (const Case& c : std::vector<Case>{
             {[&] { center.AddObserver("", watcher, count); }, nameless},
             {[&] { center.RemoveObserver("", watcher); }, nameless},
             {[&] { center.RemoveObserver(NotificationKey::OnEnemyDie, watcher); }, unheard},
             {[&] {
                  // Removing an observer that was just added is silent. This case comes after the
                  // unheard one, which needs the name to have no observer yet.
                  center.AddObserver(NotificationKey::OnEnemyDie, watcher, count);
                  center.RemoveObserver(NotificationKey::OnEnemyDie, watcher);
              },
              ""},
         }) {
        // The log keeps growing over the cases, so only the lines past this mark belong to the
        // call.
        const size_t before = LogLines().size();
        c.call();
        const std::vector<std::string> lines(LogLines().begin() + static_cast<std::ptrdiff_t>(before),
                                             LogLines().end());
        if (c.line.empty()) {
            EXPECT_THAT(lines, testing::IsEmpty());
        } else {
            // Exactly one line is allowed, but it may hold more text around the message.
            EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr(c.line)));
        }
    }
    EXPECT_EQ(heard, 0);
}

}  // namespace
