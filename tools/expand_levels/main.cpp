/*
 * Walks a folder of .level descriptions, expands each one through ExpandLevel and writes the room
 * as JSON into a mirrored folder tree. A failure travels up as an exception to main, which prints
 * it and returns 1, so one bad file ends the whole run; a wrong number of arguments returns 2.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "data/levels/level_description.h"
#include "engine/reflect/json_value.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

// Each description becomes the JSON of the same name below `output`, which holds nothing else afterwards.
void ExpandAll(const fs::path& input, const fs::path& output) {
    fs::remove_all(output);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(input)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".level") continue;
        const RoomModel room = ExpandLevel(ReadFile(entry.path()), entry.path().generic_string());
        // Subfolders are kept: a/b.level below the input becomes a/b.json below the output.
        fs::path target = output / entry.path().lexically_relative(input);
        target.replace_extension(".json");
        fs::create_directories(target.parent_path());
        std::ofstream file(target, std::ios::binary);
        file << room.ConvertToJSON(false).Dump();
        // Writes are buffered, so a full disk may show only at the flush. The stream's destructor
        // would swallow that error, and a failed open is caught here too.
        if (!file.flush()) throw std::runtime_error("cannot write " + target.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: expand_levels LEVELS_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        ExpandAll(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
