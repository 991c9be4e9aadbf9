#pragma once

#include "foundation/kit/view.h"

// The kit's views with the behaviour of tab bars and lockable buttons. A bar is a Row of tabs bound to its holder:
//
//     Make<TabHolder>([](TabHolder& bar) {
//         return Column(Row({.gap = 6}, ButtonTabView("TabHeroes", "Heroes", 0).Into(bar.listButtonTabs), ...),
//                       Stack(TabPage(0, Panel(...)).Into(bar.listTabs), ...));
//     })
namespace kit {

// A Tab that is a ButtonTab with that id. Parts: "On", "Off" and "Label".
View ButtonTabView(std::string_view name, std::string_view text, int tabId);
// What a TabHolder shows while the tab of that id is selected.
View TabPage(int tabId, const View& content);
// A Tab that is a TabButton, greyed and under a lock while it is not active; `onTap` runs either way.
View LockableTab(std::string_view name, std::string_view text, bool active = true);

// A dark cover with a lock over its parent, hidden unless `shown`: the part "Lock".
View LockCover(bool shown = false, std::string_view caption = {});
// Adds a LockButton and its lock to any view.
View WithLock(const View& view, bool locked = false);
// Adds a LevelLock: locked below that account level, with the level written under the lock.
View WithLevelLock(const View& view, int level);

// A Button that is an ActionButton: a tap sends `command` to the ActionButton's buttonAction.
View ActionButtonView(std::string_view name, std::string_view label, std::string_view command, Tone tone = Tone::Info);

}  // namespace kit
