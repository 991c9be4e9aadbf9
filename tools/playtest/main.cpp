// Plays the real game from a script, without a display and as fast as it can. See docs/playtest.md.

#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/data_folder.h"
#include "playtest/command.h"

namespace {

// Each repeat plays the script afresh, on a data folder of its own, with the same seed.
int Play(std::istream& script, const std::string& scriptName, StageOptions options, int repeats) {
    // The script is read whole before the first play, because a stream such as standard input can
    // be read only once while each repeat needs every line again.
    std::vector<std::string> lines;
    for (std::string line; std::getline(script, line);) lines.push_back(line);
    // Tells the catch block what was being done, so it must be set before a step that may throw,
    // not after it.
    std::string place = scriptName;
    try {
        for (int repeat = 1; repeat <= repeats; ++repeat) {
            // Declared before the stage and so destroyed after it, also when a line throws: the
            // folder object outlives the game that plays in it.
            const DataFolder scratch;
            StageOptions these = options;
            // The path goes into a copy of the options. Written into `options` itself, the first
            // play's scratch folder would look like a given one to the second play.
            if (these.dataDir.empty()) these.dataDir = scratch.Path() / "game";
            const std::string name = repeats > 1 ? fmt::format("{} (play {})", scriptName, repeat) : scriptName;
            Stage stage(these);
            for (size_t number = 0; number < lines.size(); ++number) {
                // Lines are counted from 1 in messages: index 4 of `intro.txt` is reported as
                // `intro.txt:5:`, or as `intro.txt (play 2):5:` in the second of several plays.
                place = fmt::format("{}:{}: {}", name, number + 1, lines[number]);
                RunLine(stage, lines[number]);
                // SIGKILL ends a process without flushing its buffers, so what earlier lines
                // printed must be out before the next line may reach a kill option's frame.
                std::fflush(stdout);
            }
            place = name + ": closing the game";
            // Closed by hand inside the try, so that an exception from closing is reported under
            // the place set just above.
            stage.Close();
        }
        return 0;
    } catch (const std::exception& error) {
        // The first failure ends the whole run: the remaining lines and repeats are not played,
        // and the exit code is 1.
        fmt::print(stderr, "{}: {}\n", place, error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    StageOptions options;
    std::string script;
    int repeats = 1;
    // Starts from the stage's own defaults, so that without `--size` the copy back after parsing
    // changes nothing.
    std::pair<int, int> size{options.width, options.height};

    CLI::App app("Plays Gorvask from a script, without a display.");
    app.add_option("--seed", options.seed, "The same seed and script give the same game");
    app.add_option("--data-dir", options.dataDir, "The data folder; a temporary one unless given");
    app.add_flag("--offline", options.offline, "No network and no backend");
    app.add_flag("--tutorials", options.tutorials, "A new player is taken through the tutorials");
    app.add_flag("--log", options.log, "Prints the game's debug lines too, not only its warnings and errors");
    // `1280x720` is split at the x into 1280 and 720, and the range check applies to both numbers.
    app.add_option("--size", size, "The screen in pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(64, 8192));
    app.add_option("--repeat", repeats, "Plays the script this often, each time afresh; expect-same compares the plays")
        ->check(CLI::Range(1, 100));
    app.add_option("--kill-at-frame", options.killAtFrame,
                   "Kills the game with SIGKILL once the play has run this many frames");
    app.add_option("--kill-after-state", options.killAfterState,
                   "Kills the game with SIGKILL this many frames after the play's first line of state")
        ->check(CLI::NonNegativeNumber);
    std::filesystem::path content;
    app.add_option("--backend-content", content,
                   "Mails and gift codes that the local backend hands out besides its own; a relative path is taken "
                   "from the script's folder");
    app.add_flag("--update-notice", options.updateNotice,
                 "Shows the notice of a new version, as on a device that has not seen it");
    std::string day;
    app.add_option("--date", day, "The day that the clock starts on, at 10:00 UTC (2025-03-12 unless given)");
    app.add_option("script", script, "A file of commands, or - for standard input")->required();
    // On a bad argument or `--help` this macro returns from main, so the code below sees only
    // options that passed their checks.
    CLI11_PARSE(app, argc, argv);
    std::tie(options.width, options.height) = size;
    if (!day.empty()) {
        const std::optional<DateTime> date = DateTime::TryParseExact(day, "%Y-%m-%d");
        if (!date) {
            fmt::print(stderr, "--date takes a day such as 2025-03-12, not {}\n", day);
            return 1;
        }
        options.start = *date + TimeSpan::FromHours(10);
    }
    if (!content.empty()) {
        // With the script `plays/mail.txt`, `mails.json` becomes `plays/mails.json`. A script from
        // standard input has no folder, so the path then stays relative to the working directory.
        if (content.is_relative() && script != "-") content = std::filesystem::path(script).parent_path() / content;
        std::ifstream text(content);
        if (!text) {
            fmt::print(stderr, "cannot read {}\n", content.string());
            return 1;
        }
        // Stream buffer iterators copy the characters as they are, whitespace included, up to the
        // end of the file.
        options.backendContent.assign(std::istreambuf_iterator<char>(text), {});
    }

    // Checked before a file is opened, so a file that is really called `-` has to be given as
    // `./-`.
    if (script == "-") return Play(std::cin, "stdin", options, repeats);
    std::ifstream file(script);
    if (file) return Play(file, script, options, repeats);
    fmt::print(stderr, "cannot read {}\n", script);
    return 1;
}
