/*
 * Keeps the single table of mode rows that Add fills and Of searches. Current asks the registered
 * source for the mode on every call, so its answer follows the run.
 */
#include <map>
#include <set>

#include "data/modes/mode_row.h"
#include "engine/core/log.h"

namespace ModeRows {

namespace {

struct Table {
    std::map<GameMode, ModeRow> rows;
    std::set<GameMode> reported;
    GameMode (*source)() = nullptr;
};

// Rows are added from static objects, so the table is made on first use.
Table& Rows() {
    static Table table;
    return table;
}

}  // namespace

void Add(const ModeRow& row) {
    if (!Rows().rows.emplace(row.mode, row).second) Log::Error("the mode {} has two rows", row.mode);
}

const ModeRow& Of(GameMode mode) {
    static const ModeRow kStoryBranch{};
    Table& table = Rows();
    // References into a std::map stay valid as rows are added, so callers may keep the row.
    if (const auto found = table.rows.find(mode); found != table.rows.end()) return found->second;
    // The insert succeeds once per mode, which keeps repeated lookups from flooding the log.
    if (table.reported.insert(mode).second) Log::Error("the mode {} has no row", mode);
    return kStoryBranch;
}

const ModeRow& Current() {
    const Table& table = Rows();
    // Until a source is set, the story's row answers.
    return Of(table.source ? table.source() : GameMode::StoryMode);
}

bool Has(GameMode mode) {
    return Rows().rows.contains(mode);
}

void SetCurrentMode(GameMode (*source)()) {
    Rows().source = source;
}

}  // namespace ModeRows
