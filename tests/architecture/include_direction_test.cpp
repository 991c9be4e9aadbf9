#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/package.h"

namespace fs = std::filesystem;

namespace {

// The folders of src/ by layer, lowest first: a folder includes only from the layers below its own. Folders that share
// a layer include nothing of each other, so that no circle runs between folders but one that an exception closes.
// The backend sits below the rules, which carry out on the device what its facade forwards. Combat and the enemies
// fight below every other feature, which may use them; they reach the run through the services of rules/field/. The
// heroes' combat sits below the enemies, whose blows reach the hero. The analytics report on the features above them,
// which register what they ask of those. The rewards, which every other feature grants and shows, sit below them all:
// what they count goes to the quests and events through data's QuestCounts. The shop sells to the features above it,
// and reaches the run through rules/field/ too. The progression and the run open the shop's offers; the events open
// runs and offers; the loadout of heroes and gear opens their offers, quests and runs. Home opens them all, and the
// game starts in app, above the home that it opens; the debug tools sit beside it, and home reaches them through the
// hooks that they register.
constexpr std::pair<std::string_view, int> kLayers[] = {
    {"engine", 0},   {"platform", 1},      {"foundation", 2},   {"data", 3},    {"backend", 4},
    {"rules", 5},    {"local_backend", 5}, {"combat", 6},       {"enemies", 7}, {"analytics", 8},
    {"rewards", 9},  {"shop", 10},         {"progression", 11}, {"run", 11},    {"events", 12},
    {"loadout", 13}, {"home", 14},         {"app", 15},         {"debug", 15}};

enum class Files { Headers, Sources };

struct Exception {
    std::string_view from, to;
    Files files;
    std::string_view reason;
};

// The upward includes of today, each with its reason. This list only shrinks: a row whose include has gone fails the
// test until the row goes too.
constexpr Exception kExceptions[] = {
    {"combat", "enemies", Files::Sources,
     "the heroes' shots, blades and skills find the enemies, fences, loot boxes and crates that they strike and hear "
     "of their deaths, and the hero and its decoys carry the mark that the enemies aim at"},
    {"data", "progression", Files::Sources,
     "the save's referral notice, patrol pay and weekly quests' time left read what progression keeps: the friends "
     "referred, whether the patrol is open and its table, and the day that the weekly cycle began"},
    {"foundation", "data", Files::Sources,
     "the shared helpers, loaders, bundles, scenes and log read the configuration, the catalogue's rows and enums, and "
     "the saved game"},
    {"rules", "analytics", Files::Sources,
     "what is gained and spent is tracked and logged, and the ad ladder's claim plays its rewarded video"},
};

struct Edge {
    std::string from, to;
    Files files;

    auto operator<=>(const Edge&) const = default;
};

std::optional<int> LayerOf(std::string_view folder) {
    for (const auto& [name, layer] : kLayers) {
        if (name == folder) return layer;
    }
    return std::nullopt;
}

// The package links to the checkout's assets/, beside its src/.
fs::path SourceFolder() {
    return fs::canonical(Package::Folder() / "assets").parent_path() / "src";
}

// The picture of the layers that docs/architecture.md shows, drawn from the two tables above: a band for each layer,
// the highest on top, and under it each upward include that the exceptions allow.
size_t Columns(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

std::string LayerPicture() {
    std::map<int, std::vector<std::string_view>, std::greater<>> bands;
    for (const auto& [name, layer] : kLayers) bands[layer].push_back(name);
    std::vector<std::string> lines;
    for (const auto& [layer, folders] : bands) {
        std::string line = fmt::format("{:>2}  ", layer);
        for (std::string_view folder : folders) line += fmt::format("{}{}", line.size() > 4 ? " · " : "", folder);
        lines.push_back(line);
    }
    size_t width = 0;
    for (const std::string& line : lines) width = std::max(width, Columns(line) + 4);
    const auto rule = [&](std::string_view left, std::string_view right) {
        std::string text(left);
        for (size_t i = 0; i < width; ++i) text += "─";
        return text + std::string(right) + "\n";
    };
    std::ostringstream picture;
    picture << rule("┌", "┐");
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) picture << rule("├", "┤");
        picture << "│ " << lines[i] << std::string(width - Columns(lines[i]) - 1, ' ') << "│\n";
    }
    picture << rule("└", "┘");
    picture << "\nupward, as the exceptions allow:\n";
    for (const Exception& row : kExceptions) {
        picture << fmt::format("  {} ↑ {} ({}): {}\n", row.from, row.to,
                               row.files == Files::Headers ? "headers" : "sources", row.reason);
    }
    return picture.str();
}

// Every edge between two folders of src/, with a file that makes it.
std::map<Edge, fs::path> Edges() {
    const fs::path src = SourceFolder();
    const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/)");
    std::map<Edge, fs::path> edges;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        const fs::path relative = entry.path().lexically_relative(src);
        const std::string extension = entry.path().extension();
        if (!entry.is_regular_file() || std::distance(relative.begin(), relative.end()) < 2) continue;
        if (extension != ".h" && extension != ".cpp") continue;
        const std::string from = relative.begin()->string();
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, include) || match[1] == from || !LayerOf(match[1].str())) continue;
            edges.emplace(Edge{from, match[1], extension == ".h" ? Files::Headers : Files::Sources}, relative);
        }
    }
    return edges;
}

TEST(IncludeDirection, EveryFolderOfSrcHasItsLayer) {
    for (const fs::directory_entry& entry : fs::directory_iterator(SourceFolder())) {
        if (entry.is_directory()) EXPECT_TRUE(LayerOf(entry.path().filename().string())) << entry.path().filename();
    }
}

TEST(IncludeDirection, IncludesGoDownwardOrAreListedWithTheirReason) {
    const std::map<Edge, fs::path> edges = Edges();
    ASSERT_GT(edges.size(), 50u) << "the sources were not found";
    std::set<Edge> excepted;
    for (const Exception& row : kExceptions) excepted.insert({std::string(row.from), std::string(row.to), row.files});

    for (const auto& [edge, file] : edges) {
        const bool downward = LayerOf(edge.to) < LayerOf(edge.from);
        EXPECT_TRUE(downward || excepted.contains(edge)) << file.string() << " includes from " << edge.to << "/";
    }
    for (const Edge& row : excepted) {
        EXPECT_TRUE(edges.contains(row)) << row.from << " no longer includes from " << row.to << "/ in its "
                                         << (row.files == Files::Headers ? "headers" : "sources") << ": remove its row";
    }
}

// The document's picture is the tables' own. GORVASK_UPDATE_DOCS=1 redraws it in place of failing.
TEST(IncludeDirection, TheArchitectureDocumentShowsTheLayersAsTheyAre) {
    const fs::path document = SourceFolder().parent_path() / "docs" / "architecture.md";
    std::ifstream file(document);
    ASSERT_TRUE(file) << document;
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const std::string begin = "<!-- layers: drawn by tests/architecture/include_direction_test.cpp -->\n```text\n";
    const std::string end = "```\n";
    const size_t from = text.find(begin);
    ASSERT_NE(from, std::string::npos) << "docs/architecture.md has no picture of the layers";
    const size_t to = text.find(end, from + begin.size());
    ASSERT_NE(to, std::string::npos);
    const std::string drawn = text.substr(from + begin.size(), to - from - begin.size());
    if (drawn == LayerPicture()) return;
    if (std::getenv("GORVASK_UPDATE_DOCS")) {
        std::ofstream(document) << text.substr(0, from + begin.size()) << LayerPicture() << text.substr(to);
        return;
    }
    ADD_FAILURE() << "the picture of the layers in docs/architecture.md is not the include test's; redraw it with "
                     "GORVASK_UPDATE_DOCS=1 build/bin/tests --gtest_filter='IncludeDirection.*'. It is:\n"
                  << LayerPicture();
}

}  // namespace
