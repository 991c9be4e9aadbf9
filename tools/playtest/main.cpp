// Plays the real game from a script, without a display and as fast as it can. See docs/playtest.md.

#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/data_folder.h"
#include "playtest/command.h"

namespace {

int Play(std::istream& script, const std::string& scriptName, StageOptions options) {
    std::string place = scriptName;
    try {
        const DataFolder scratch;
        if (options.dataDir.empty()) options.dataDir = scratch.Path() / "game";
        Stage stage(options);
        int number = 0;
        for (std::string line; std::getline(script, line);) {
            place = fmt::format("{}:{}: {}", scriptName, ++number, line);
            RunLine(stage, line);
            std::fflush(stdout);
        }
        place = scriptName + ": closing the game";
        stage.Close();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", place, error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    StageOptions options;
    std::string script;
    std::pair<int, int> size{options.width, options.height};

    CLI::App app("Plays Gorvask from a script, without a display.");
    app.add_option("--seed", options.seed, "The same seed and script give the same game");
    app.add_option("--data-dir", options.dataDir, "The data folder; a temporary one unless given");
    app.add_flag("--offline", options.offline, "No network and no backend");
    app.add_option("--size", size, "The screen in pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(64, 8192));
    app.add_option("script", script, "A file of commands, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);
    std::tie(options.width, options.height) = size;

    if (script == "-") return Play(std::cin, "stdin", options);
    std::ifstream file(script);
    if (file) return Play(file, script, options);
    fmt::print(stderr, "cannot read {}\n", script);
    return 1;
}
