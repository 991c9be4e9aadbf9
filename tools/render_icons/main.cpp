// Draws the game's logo at each size of the desktop's icon theme, with the game's own rasteriser:
// render_icons LOGO.svg FOLDER SIZE... writes FOLDER/<size>x<size>/apps/gorvask.png.

#include <filesystem>
#include <string>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/render/backend/svg_drawing.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        fmt::print(stderr, "usage: render_icons LOGO.svg FOLDER SIZE...\n");
        return 2;
    }
    try {
        const std::filesystem::path logo = argv[1], folder = argv[2];
        const std::optional<std::string> text = Files::Read(logo);
        if (!text) throw FatalError(fmt::format("There is no {}", logo.string()));
        const SvgDrawing drawing(logo.filename().string(), *text);
        for (int each = 3; each < argc; ++each) {
            const int size = std::stoi(argv[each]);
            const std::string png = drawing.Rasterize(size, size).EncodePng();
            if (png.empty()) throw FatalError(fmt::format("Cannot encode the {} px icon", size));
            Files::WriteAtomically(folder / fmt::format("{0}x{0}/apps/gorvask.png", size), png);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "render_icons: {}\n", error.what());
        return 1;
    }
}
