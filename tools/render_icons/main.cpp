// Draws the game's logo at each size of the desktop's icon theme, with the game's own rasteriser:
// render_icons LOGO.svg FOLDER SIZE... writes FOLDER/<size>x<size>/apps/gorvask.png.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/render/backend/svg_drawing.h"

int main(int argc, char** argv) {
    // The program's own name counts too, so four means a logo, a folder and at least one size.
    if (argc < 4) {
        fmt::print(stderr, "usage: render_icons LOGO.svg FOLDER SIZE...\n");
        return 2;
    }
    try {
        const std::filesystem::path logo = argv[1], folder = argv[2];
        std::ifstream file(logo);
        if (!file) throw FatalError(fmt::format("Cannot read {}", logo.string()));
        // The logo is read and parsed once, then drawn afresh for each size, so small icons are
        // not shrunk from large ones.
        const SvgDrawing drawing(logo.filename().string(), (std::ostringstream() << file.rdbuf()).str());
        for (int each = 3; each < argc; ++each) {
            // A word that does not start with a number throws here and ends the run; icons written
            // before it stay.
            const int size = std::stoi(argv[each]);
            // The size fills both places: 48 gives 48x48/apps/gorvask.png.
            const std::filesystem::path icon = folder / fmt::format("{0}x{0}/apps/gorvask.png", size);
            std::filesystem::create_directories(icon.parent_path());
            if (!drawing.Rasterize(size, size).SavePng(icon)) throw FatalError("Cannot write " + icon.string());
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "render_icons: {}\n", error.what());
        return 1;
    }
}
