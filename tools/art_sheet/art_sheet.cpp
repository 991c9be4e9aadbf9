// Draws SVG files side by side into a PNG, with the game's own rasteriser.

#include <fstream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/backend/graphics_device.h"
#include "engine/render/draw_list.h"
#include "engine/render/text.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLabelHeight = 22;
constexpr int kMargin = 6;
constexpr int kSheetWidth = 1400;

struct Options {
    std::vector<fs::path> inputs;
    fs::path output = "art_sheet.png";
    int cell = 140;
    // Zero or less fits each picture to its cell.
    float scale = 0;
    std::string ground = "#6fa35c";
    bool parts = false;
    bool pivots = false;
    bool tile = false;
};

// A file named directly is taken whatever its extension. A folder is searched at every depth, for
// ".svg" in lower case only.
std::vector<fs::path> FilesOf(const std::vector<fs::path>& inputs) {
    std::vector<fs::path> files;
    for (const fs::path& input : inputs) {
        if (!fs::is_directory(input)) {
            files.push_back(input);
            continue;
        }
        const size_t first = files.size();
        for (const fs::path& file : fs::recursive_directory_iterator(input)) {
            if (file.extension() == ".svg") files.push_back(file);
        }
        // Folder iteration has no set order. Sorting just the part that this folder added keeps
        // the inputs in the order they were given.
        std::sort(files.begin() + first, files.end());
    }
    return files;
}

Sprite Read(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw FatalError("Cannot read " + file.native());
    std::ostringstream text;
    text << stream.rdbuf();
    return Sprite::FromSvg(fs::path(file).replace_extension().native(), text.str());
}

void DrawCell(DrawList& list, Sprite sprite, const Rect& cell, const Options& options) {
    const Rect room{cell.min + Vec2(kMargin, kLabelHeight), cell.max - Vec2(kMargin)};
    const Vec2 fit = room.Size() / sprite.Size();
    // The smaller ratio keeps the shape and stays inside the room: a 64 by 32 sprite in a room of
    // 128 by 128 could grow 2 or 4 times, and takes 2. A scale that was asked for is not limited,
    // so a large picture may leave its cell.
    const Vec2 size = sprite.Size() * (options.scale > 0 ? options.scale : std::min(fit.x, fit.y));
    const Rect area = Rect::Around(room.Center(), size);
    if (options.tile) {
        // Tiles of half the area's size put two by two copies in the space of one picture.
        list.Tiled(sprite, area, size / 2.0f, {});
    } else {
        // A faint ground shows how far the sprite's bounds reach, empty borders included.
        list.Fill(area, {}, Color::Black().WithAlpha(0.05f));
        list.Quad(sprite, area, {});
    }
    if (options.pivots) {
        // Two thin bars cross at the pivot, which is a fraction of the size counted from the
        // area's minimum corner.
        for (const Vec2 bar : {Vec2{11, 2}, Vec2{2, 11}}) {
            list.Fill(Rect::Around(area.min + sprite.Pivot() * size, bar), {}, Color::Hex(0xff00ff));
        }
    }
    const Rect caption{cell.min, {cell.max.x, cell.min.y + kLabelHeight}};
    TextLayout label;
    label.Set(sprite.Name(), {.size = 15, .minSize = 8}, caption.Size() - Vec2(kMargin, 0));
    list.Text(label, caption, {});
}

// Gives 0 when every file was read and 1 when some were not, though the sheet is still written
// from the others. Throws on a bad colour, when no picture is left, or when the PNG cannot be
// saved.
int Run(const Options& options) {
    const std::optional<Color> ground = ParseColor(options.ground);
    if (!ground) throw FatalError("Not a colour: " + options.ground);

    // One bad file should not hide the rest.
    bool allRead = true;
    std::vector<Sprite> sprites;
    for (const fs::path& file : FilesOf(options.inputs)) {
        try {
            // A copy and not a reference, because the insert below may move the vector's storage
            // while the parts are still being read.
            const Sprite sprite = sprites.emplace_back(Read(file));
            if (options.parts) sprites.insert(sprites.end(), sprite.Parts().begin(), sprite.Parts().end());
        } catch (const FatalError& error) {
            fmt::print(stderr, "{}\n", error.what());
            allRead = false;
        }
    }
    if (sprites.empty()) throw FatalError("There is nothing to draw");

    const int count = static_cast<int>(sprites.size());
    // Cells of 140 give 10 columns. Fewer pictures narrow the sheet to their count, and a cell
    // wider than the sheet would give 0, which is raised to 1. The check above keeps the count
    // from being zero.
    const int columns = Clamp(kSheetWidth / options.cell, 1, count);
    // The added height leaves a square room for the picture: a cell of 140 is 140 by 156, less
    // label and margins 128 by 128.
    const Vec2 cell(options.cell, options.cell + kLabelHeight - kMargin);
    // Rows are rounded up: 23 pictures in 10 columns take (23 + 9) / 10 = 3.
    const Vec2 size = cell * Vec2(columns, (count + columns - 1) / columns);
    GraphicsDevice device(GraphicsDevice::Mode::Offscreen, "art_sheet");
    const Bitmap sheet = device.Capture(RoundToInt(size.x), RoundToInt(size.y), *ground, [&](DrawList& list) {
        for (int i = 0; i < count; ++i) {
            // Row 0 gets the highest y. On that sheet of 23, 468 high, picture 12 is in column 2
            // of row 1, with its corner at 280, 468 - 2 * 156 = 156.
            const Vec2 corner{i % columns * cell.x, size.y - (i / columns + 1) * cell.y};
            DrawCell(list, sprites[i], {corner, corner + cell}, options);
        }
    });
    if (!sheet.SavePng(options.output)) throw FatalError("Cannot write " + options.output.native());
    fmt::print("{} pictures in {}\n", count, options.output.native());
    return allRead ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws SVG files side by side into a PNG, as the game would draw them.");
    app.add_option("inputs", options.inputs, "SVG files, and folders of them")->required();
    app.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
    app.add_option("--cell", options.cell, "Pixels across one picture's cell")->check(CLI::Range(32, 2048));
    app.add_option("--scale", options.scale, "Pixels to the art pixel, in place of fitting each to its cell");
    app.add_option("--ground", options.ground, "The colour behind them")->capture_default_str();
    app.add_flag("--parts", options.parts, "Also each named group by itself");
    app.add_flag("--pivots", options.pivots, "Mark the pivots");
    app.add_flag("--tile", options.tile, "Repeat each two by two, to show seams");
    // Returns from main by itself on bad options or a call for help, before anything is drawn.
    CLI11_PARSE(app, argc, argv);

    // Stays 1 when Run throws.
    int status = 1;
    try {
        status = Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    // Reached on success and failure alike, after Run has destroyed its graphics device.
    Services::Shutdown();
    return status;
}
