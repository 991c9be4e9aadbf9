// The gear screens with hundreds of items: the Loadout tab's badge, opening the tab, and merging everything from the
// merge screen.
// Each is measured frame by frame on the real game; the dearest frame must stay inside a frame at 60 frames a second,
// and the cost of the whole must grow no faster than the number of items.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "child.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/enums/item_rarity.h"
#include "data/save/game_data.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "data/update_tasks/db_update_task.h"
#include "engine/input/input.h"
#include "home/scene/scene_home.h"
#include "meter.h"
#include "platform/data_folder.h"
#include "playtest/command.h"
#include "playtest/sight.h"
#include "playtest/stage.h"

namespace {

// A frame at 60 frames a second.
constexpr double kFrameMs = 1000.0 / 60;

// What the player holds: in threes of one name and rarity up to Rare, so that a merge of everything has work in
// proportion to the count, and a fifth of higher rarities that it leaves alone.
void Own(int count) {
    static constexpr const char* kNames[] = {"OldSword",    "IronHelm",   "LeatherGloves", "ChainMail",  "RopeBelt",
                                             "TravelBoots", "RangerHood", "StuddedBelt",   "PaddedVest", "Crossbow"};
    const std::string player = DBHelper::GetGameData()->playerUid;
    Rows<DBPlayerEquipmentItem> rows;
    for (int i = 0; i < count; ++i) {
        const int group = i / 3;
        rows.push_back(ShareCopy(DBPlayerEquipmentItem{.uid = fmt::format("bench-{}", i),
                                                       .playerUid = player,
                                                       .level = 1 + group % 7,
                                                       .rarity = i % 5 == 4 ? 3 + group % 5 : group % 3,
                                                       .e_name_code = kNames[group % 10]}));
    }
    DBHelper::AddNewItems(rows);
}

// What a player who has played a while has sent: the uploads stay in the queue's table once sent, and every merged
// item queues two more behind a look-up for an equal one that waits.
void SentBefore(int count) {
    Rows<DBUpdateTask> sent;
    for (int i = 0; i < count; ++i)
        sent.push_back(ShareCopy(DBUpdateTask{.name_code = TaskConstant::TASK_ADD_PLAYER_EQUIPMENT_ITEM,
                                              .type = TaskConstant::TYPE_OVERRIDE,
                                              .data = fmt::format("sent-{}", i),
                                              .status = TaskConstant::TASK_STATUS_COMPLETE}));
    DBService::getInstance().AddNewItems(sent);
}

// Through the first run's lesson to home, as a new player.
void NewPlayerAtHome(Stage& stage) {
    for (const char* line :
         {"wait-for StoryMode 20", "wait-for PopupIngameTutorial 5", "tap PopupIngameTutorial/SkipText", "wait 3",
          "restart", "wait-for PopupMessage/BtnLeft 20", "tap PopupMessage/BtnLeft", "wait-for PanelBattle 20",
          "wait 6", "back-home 60", "wait 2"})
        RunLine(stage, line);
}

// Presses the control and runs frames until `done`, each frame measured from the press on; the dearest frame and the
// sum, in milliseconds.
std::pair<double, double> TapAndMeasure(Stage& stage, std::string_view control, const std::function<bool()>& done,
                                        int atLeast) {
    const std::optional<Vec2> point = SettledPoint(stage, [&] { return FindTapPoint(control); });
    if (!point) throw std::runtime_error(fmt::format("{} takes no tap", control));
    double dearest = 0, total = 0;
    const auto frame = [&](const std::function<void()>& input) {
        Meter meter;
        meter.Measure([&] {
            if (input) input();
            stage.RunFrames(1);
        });
        dearest = std::max(dearest, meter.Milliseconds());
        total += meter.Milliseconds();
    };
    frame([&] { Input::FeedPointerDown(*point); });
    frame([&] { Input::FeedPointerUp(*point); });
    for (int i = 0; i < 60 * 30 && (i < atLeast || !done()); ++i) frame({});
    return {dearest, total};
}

int GearScreens(const std::vector<std::string>& arguments) {
    const int count = std::stoi(arguments.at(0));
    const DataFolder scratch;
    Stage stage({.seed = 4, .dataDir = scratch.Path() / "game", .offline = true});
    NewPlayerAtHome(stage);
    Own(count);
    SentBefore(5000);
    // The loadout opens to a player who owns gear, as the home finds at its next start.
    for (const char* line : {"restart", "wait-for PanelBattle 30", "wait 3", "back-home 60", "wait 2"})
        RunLine(stage, line);

    const auto [tabFrame, tabTotal] =
        TapAndMeasure(stage, "BtnLoadout", [] { return IsPresent("EquipmentItem_0") && IsPresent("BtnMerge"); }, 30);
    PrintFigure("tab_frame_ms", tabFrame);
    PrintFigure("tab_ms", tabTotal);

    RunLine(stage, "tap BtnMerge");
    RunLine(stage, "wait-for PopupFuse 5");
    RunLine(stage, "wait 1");
    const size_t before = DBHelper::GetListPlayerEquipmentItems().size();
    // The frame after the result shows, where the merge screen lists its gear again, is the merge's too.
    const auto [mergeFrame, mergeTotal] = TapAndMeasure(
        stage, "PopupFuse/BtnMergeAll", [shown = 0]() mutable { return IsPresent("PopupFusionAll") && ++shown > 1; },
        1);
    PrintFigure("merge_frame_ms", mergeFrame);
    PrintFigure("merge_ms", mergeTotal);
    PrintFigure("merged_away", static_cast<double>(before - DBHelper::GetListPlayerEquipmentItems().size()));
    stage.Close();
    return 0;
}
const RoleRegistrar kGearScreens("gear-screens", GearScreens);

// The Loadout tab's badge, which the home works out again whenever a popup over it closes, at its dearest: the six
// slots wear Exalted pieces, so that no other piece beats them, and nothing merges, so that every rule walks every
// piece to the end.
int LoadoutBadge(const std::vector<std::string>& arguments) {
    const int count = std::stoi(arguments.at(0));
    const DataFolder scratch;
    Stage stage({.seed = 4, .dataDir = scratch.Path() / "game", .offline = true});
    NewPlayerAtHome(stage);
    static constexpr const char* kSixSlots[] = {"OldSword",  "IronHelm", "LeatherGloves",
                                                "ChainMail", "RopeBelt", "TravelBoots"};
    const std::string player = DBHelper::GetGameData()->playerUid;
    Rows<DBPlayerEquipmentItem> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(ShareCopy(DBPlayerEquipmentItem{.uid = fmt::format("bench-{}", i),
                                                       .playerUid = player,
                                                       .level = 1,
                                                       .rarity = static_cast<int>(ItemRarity::Exalted),
                                                       .e_name_code = kSixSlots[i % 6]}));
    DBHelper::AddNewItems(rows);
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    for (int slot = 0; slot < 6; ++slot) loadout->SetItem(kGearSlots[slot], fmt::format("bench-{}", slot));
    DBHelper::AddNewItem(loadout);
    SceneHome& home = *SceneHome::instance();
    home.CheckNotiFeature_Loadout();
    // The least of twenty rounds of ten: a round that the machine disturbs reads dearer, never cheaper, and on a busy
    // machine a round of a millisecond or two is often disturbed.
    double least = std::numeric_limits<double>::infinity();
    for (int round = 0; round < 20; ++round) {
        Meter badge;
        badge.Measure([&home] {
            for (int i = 0; i < 10; ++i) home.CheckNotiFeature_Loadout();
        });
        least = std::min(least, badge.Milliseconds() / 10);
    }
    PrintFigure("badge_ms", least);
    stage.Close();
    return 0;
}
const RoleRegistrar kLoadoutBadge("loadout-badge", LoadoutBadge);

void GearWith500Items(benchmark::State& state) {
    for (auto _ : state) {
        const Figures small = RunRole({"gear-screens", "125"});
        const Figures large = RunRole({"gear-screens", "500"});
        const Figures smallBadge = RunRole({"loadout-badge", "125"});
        const Figures largeBadge = RunRole({"loadout-badge", "500"});
        state.counters["gear_tab_frame_ms"] = large.at("tab_frame_ms");
        state.counters["gear_merge_all_frame_ms"] = large.at("merge_frame_ms");
        state.counters["gear_merge_all_ms"] = large.at("merge_ms");
        state.counters["gear_merged_away"] = large.at("merged_away");
        state.counters["gear_badge_ms"] = largeBadge.at("badge_ms");
        state.counters["gear_badge_growth"] = (largeBadge.at("badge_ms") / 500) / (smallBadge.at("badge_ms") / 125);
        // Per item, 500 over 125: at most 1 grows no faster than the count.
        state.counters["gear_tab_growth"] = (large.at("tab_ms") / 500) / (small.at("tab_ms") / 125);
        state.counters["gear_merge_all_growth"] = (large.at("merge_ms") / 500) / (small.at("merge_ms") / 125);
        state.counters["gear_frame_budget_ms"] = kFrameMs;
    }
}
BENCHMARK(GearWith500Items)->Iterations(1);

}  // namespace
