// expect-home-tabs: every tab of home's bottom bar has shown during the random input so far. See docs/playtest.md.

#include "playtest/home_tabs_seen.h"

#include <set>

#include <fmt/ranges.h>

#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_config.h"
#include "home/scene/scene_home.h"
#include "playtest/command.h"

namespace {

using Tab = SceneHome::HomeSubScreen;

constexpr Tab kTabs[] = {Tab::Shop, Tab::Loadout, Tab::Battle, Tab::Challenge, Tab::Talent};

// Nothing empties this set, so tabs add up for as long as the process runs, across several bouts
// of random input, and a tab noted twice counts once.
std::set<Tab>& Seen() {
    static std::set<Tab> seen;
    return seen;
}

void ExpectHomeTabs(Stage&, Arguments&) {
    // Gathers every missing tab before failing, so that one message names them all. A tab left out
    // of kTabs is never asked for.
    std::vector<std::string> missing;
    for (const Tab tab : kTabs) {
        if (!Seen().contains(tab)) missing.emplace_back(EnumName(tab));
    }
    if (!missing.empty()) Fail("random input never reached home's tab {}", fmt::join(missing, ", "));
}

const CommandRegistrar kCommands[] = {{"expect-home-tabs", ExpectHomeTabs}};

}  // namespace

void NoteHomeTab() {
    if (Scenes::Current() != SceneConfig::SCENE_HOME) return;
    for (const Ref<SceneHome>& home : FindAllOfType<SceneHome>()) Seen().insert(home->CurrentTab());
}
