#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig_data.h"

// A rig file as it was written, with the sets it uses read in: everything still goes by name, and nothing has been
// checked against the drawing.
struct RigScript {
    // In the drawing's own coordinates (y down): pixels, or percent of its size.
    struct Point {
        Vec2 value{0, 0};
        bool percent = false;
    };
    struct Joint {
        std::string name;
        std::string parent;
        std::optional<Point> pivot;
        // A set only suggests a parent: the nesting of the drawing's groups comes first.
        bool parentFromSet = false;
        std::string aimTarget;
        float aimAngle = 0;
    };
    struct Skin {
        std::string name;
        std::string art;
        Color tint;
    };
    struct Area {
        std::string name;
        std::string bone;
        Point center;
        Point size;
        bool round = false;
    };
    struct BoneCurve {
        std::string bone;
        Curve curve;
    };
    struct AreaSpan {
        std::string name;
        float from = 0, to = 1;
    };
    struct Animation {
        std::string name;
        float duration = 1;
        bool snaps = false;
        bool replaces = false;
        std::vector<BoneCurve> curves;
        std::vector<RigAnimation::Mark> events;
        std::vector<AreaSpan> areas;
    };
    struct Alias {
        std::string name;
        std::string original;
    };

    std::string art;
    float scale = 1;
    std::vector<Joint> bones;
    std::vector<Skin> skins;
    std::vector<Area> areas;
    std::vector<std::string> variants;
    std::vector<Animation> animations;
    std::vector<Alias> aliases;
};

// Throws a FatalError that names the file and the line.
RigScript ParseRigScript(std::string_view file, std::string_view text);

// Fits the script to its drawing. What concerns bones that the drawing lacks is dropped.
RigData AssembleRig(std::string_view path, const RigScript& script);
