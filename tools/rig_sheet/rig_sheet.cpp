// Draws a strip of frames for each animation of some rigs into a PNG, straight from the checkout's assets/.

#include <CLI/CLI.hpp>

#include "engine/animation/rig_pose.h"
#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/backend/graphics_device.h"
#include "engine/render/draw_list.h"
#include "engine/render/text.h"

namespace {

constexpr float kCaptionHeight = 18;
constexpr float kSheetWidth = 1500;

// The defaults stand for what the command line leaves out; only the rigs must be given.
struct Options {
    std::vector<std::string> rigs;
    std::vector<std::string> animations;
    std::string skin;
    std::string under;
    std::filesystem::path output = "rig_sheet.png";
    int frames = 10;
    int cell = 140;
    std::string ground = "#6fa35c";
    bool bones = false;
};

// Points into the rig's own data and owns nothing, so the rigs must stay loaded until the sheet is
// drawn.
struct Strip {
    const RigData* rig;
    const RigAnimation* animation;
};

// A name is a rig, or a folder of them.
std::vector<std::string> RigsNamed(const std::string& name) {
    constexpr std::string_view kFolder = "rigs/", kExtension = ".rig";
    std::vector<std::string> paths;
    // The prefix and the extension are cut off again, since RigData::Find takes bare paths:
    // rigs/examples/orc.rig becomes examples/orc.
    for (const std::string& file : Package::List(std::string(kFolder) + name, kExtension)) {
        paths.push_back(file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size()));
    }
    // Nothing listed means the name is taken for a single rig, and StripsOf reports it if there is
    // none.
    return paths.empty() ? std::vector{name} : paths;
}

// Strips follow the order of the names given and, within a rig, the order of its animations. A
// missing rig stops the run, and so does a filter that leaves nothing.
std::vector<Strip> StripsOf(const Options& options) {
    std::vector<Strip> strips;
    for (const std::string& name : options.rigs) {
        for (const std::string& path : RigsNamed(name)) {
            const RigData* rig = RigData::Find(path);
            if (!rig) throw FatalError(fmt::format("There is no assets/rigs/{}.rig", path));
            for (const RigAnimation& animation : rig->animations) {
                const bool wanted =
                    options.animations.empty() || std::ranges::count(options.animations, animation.name);
                if (wanted) strips.push_back({rig, &animation});
            }
        }
    }
    if (strips.empty()) throw FatalError("There is nothing to draw");
    return strips;
}

void DrawFrame(DrawList& list, const Strip& strip, float time, const Rect& cell, const Options& options) {
    const RigData& rig = *strip.rig;
    RigPose pose;
    pose.Bind(rig);
    pose.Begin();
    // The lower track goes first, so that the strip's own animation is laid over it. A rig without
    // such an animation is drawn without it.
    if (const RigAnimation* under = rig.FindAnimation(options.under)) pose.Apply(*under, time, 1);
    pose.Apply(*strip.animation, time, 1);
    pose.Finish({1, 1});

    const Rect drawn = rig.art.Bounds();
    // The bounds are those of the art and not of the pose, so the zoom is the same in each frame
    // and the figure does not swell as it moves. The longer side takes three quarters of the cell:
    // art of 200 by 300 in a cell of 140 gets 0.35 and covers 70 by 105 pixels.
    const float zoom = 0.75f * cell.Size().x / std::max(drawn.Size().x, drawn.Size().y);
    // Taking off the zoomed centre puts the middle of the art, not the rig's origin, in the middle
    // of the cell.
    const Affine place = Affine::From(cell.Center() - drawn.Center() * zoom, 0, Vec2(zoom / rig.scale));
    // A thin line through the rig's origin, drawn before the pose so that it lies behind.
    list.Fill(Rect::Around(place.origin, {cell.Size().x * 0.8f, 1}), {}, Color::Black().WithAlpha(0.25f));
    // A negative result for a skin that is not found becomes 0, the first skin.
    pose.Draw(list, place, std::max(rig.FindSkin(options.skin), 0), {});
    if (!options.bones) return;

    for (const RigAnimation::AreaSpan& span : strip.animation->areas) {
        const RigData::Area& area = rig.areas[span.area];
        if (time < span.from || time > span.to) continue;
        // The box is given in its bone's space, so it goes through the bone's transform and then
        // the cell's, and turns with the bone.
        list.Fill(Rect::Around(area.center, area.size), place * pose.TransformOf(area.bone),
                  Color::Hex(0xff0000, 0.4f));
    }
    for (int bone = 0; bone < std::ssize(rig.bones); ++bone) {
        // Only the pivot's position is transformed, not the mark, so each mark stays 4 pixels wide
        // at any zoom.
        list.Fill(Rect::Around(place.Point(pose.TransformOf(bone).origin), {4, 4}), {}, Color::Hex(0xff00ff));
    }
}

// The corner is the lower left one, as y grows upwards here: the frames stand on it and the
// caption lies above them across the whole strip.
void DrawStrip(DrawList& list, const Strip& strip, Vec2 corner, const Options& options) {
    const Vec2 cell(options.cell);
    const Rect caption{corner + Vec2{0, cell.y}, corner + Vec2{cell.x * options.frames, cell.y + kCaptionHeight}};
    std::string text = fmt::format("{}  {}  {}s", strip.rig->path, strip.animation->name, strip.animation->duration);
    for (const RigAnimation::Mark& event : strip.animation->events) {
        text += fmt::format("  [{} {}]", event.name, event.time);
    }
    TextLayout label;
    label.Set(text, {.size = 15, .minSize = 8}, caption.Size());
    list.Fill(caption, {}, Color::Black().WithAlpha(0.3f));
    list.Text(label, caption, {});

    for (int frame = 0; frame < options.frames; ++frame) {
        const Vec2 from = corner + Vec2{cell.x * frame, 0};
        DrawFrame(list, strip, static_cast<float>(frame) / options.frames, {from, from + cell}, options);
    }
}

void Run(const Options& options) {
    // The colour is checked before anything is loaded, so a typing error ends the run early.
    const std::optional<Color> ground = ParseColor(options.ground);
    if (!ground) throw FatalError("Not a colour: " + options.ground);
    // Must come before StripsOf, which lists and loads the rigs from this package.
    Package::MountFolder(ASSETS_FOLDER);
    const std::vector<Strip> strips = StripsOf(options);

    const int count = static_cast<int>(strips.size());
    const Vec2 room(options.cell * options.frames, options.cell + kCaptionHeight);
    // As many strips side by side as fit the sheet's width, but at least one, however wide, and no
    // more columns than strips. By default a strip is 1400 wide and gets one column; with 5 frames
    // it is 700 and two fit.
    const int columns = Clamp(FloorToInt(kSheetWidth / room.x), 1, count);
    // The rows are rounded up: 5 strips in 2 columns need 3 rows.
    const Vec2 size = room * Vec2(columns, (count + columns - 1) / columns);
    GraphicsDevice device(GraphicsDevice::Mode::Offscreen, "rig_sheet");
    const Bitmap sheet = device.Capture(RoundToInt(size.x), RoundToInt(size.y), *ground, [&](DrawList& list) {
        for (int i = 0; i < count; ++i) {
            // Strips fill a row from the left and the rows go down from the top, so the height is
            // counted back from the upper edge.
            DrawStrip(list, strips[i], {i % columns * room.x, size.y - (i / columns + 1) * room.y}, options);
        }
    });
    if (!sheet.SavePng(options.output)) throw FatalError("Cannot write " + options.output.native());
    fmt::print("{} animations in {}\n", count, options.output.native());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws strips of frames of rigs' animations into a PNG.");
    app.add_option("rigs", options.rigs, "Rigs or folders of them, below assets/rigs/")->required();
    app.add_option("-a,--animations", options.animations, "Only these, joined by commas")->delimiter(',');
    app.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
    app.add_option("-n,--frames", options.frames, "Frames in a strip")->check(CLI::Range(1, 64));
    app.add_option("--cell", options.cell, "Pixels across one frame")->check(CLI::Range(32, 1024));
    app.add_option("--skin", options.skin, "The skin to wear");
    app.add_option("--under", options.under, "An animation to play on a lower track");
    app.add_option("--ground", options.ground, "The colour behind them")->capture_default_str();
    app.add_flag("--bones", options.bones, "Mark the pivots, and the hit areas while they are on");
    // Returns from main by itself on a bad command line or a call for help, before any drawing
    // starts.
    CLI11_PARSE(app, argc, argv);

    // The status is kept instead of returned from the catch, so the services shut down after a
    // failure too. By then Run has ended and its graphics device is gone.
    int status = 0;
    try {
        Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = 1;
    }
    Services::Shutdown();
    return status;
}
