#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"

// One named motion of a rig. Times other than `duration` are fractions of it.
struct RigAnimation {
    struct Mark {
        std::string name;
        float time = 0;
    };
    struct AreaSpan {
        int area = 0;
        float from = 0, to = 1;
    };

    std::string name;
    // In seconds, above zero.
    float duration = 1;
    // Starts at full strength, instead of fading in over what played before.
    bool snaps = false;
    // Overrides what lower tracks do to the same properties, instead of adding to it.
    bool replaces = false;
    std::vector<Curve> curves;
    // In order of time.
    std::vector<Mark> events;
    std::vector<AreaSpan> areas;

    // In seconds; none when the animation has no such event.
    std::optional<float> EventTime(std::string_view event) const;
};

// What a file of assets/rigs/ describes (docs/rigs.md), shared by all who wear it and valid as long as the app.
// Positions are in world units from the drawing's pivot, before `scale`.
struct RigData {
    static constexpr int kNone = -1;
    // What a Show key may hold besides an index into `variants`.
    static constexpr int kShown = -1, kHidden = -2;

    struct Joint {
        std::string name;
        // Always an earlier bone.
        int parent = kNone;
        Vec2 rest{0, 0};
        bool hidden = false;
        bool additive = false;
        // The bone that this one turns towards, and the direction in which it was drawn pointing.
        int aimTarget = kNone;
        float aimAngle = 0;
    };
    // What each bone looks like.
    struct Skin {
        std::string name;
        Color tint;
        // By bone, then the plain picture followed by one for each of `variants`.
        std::vector<std::vector<Sprite>> pictures;
    };
    // A shape carried by a bone, which animations switch on and off.
    struct Area {
        std::string name;
        int bone = 0;
        // From the bone's pivot.
        Vec2 center{0, 0};
        Vec2 size{0, 0};
        bool round = false;
    };

    // "Enemies/Orc" is assets/rigs/Enemies/Orc.rig, case ignored. Find is quiet about a missing file; Load logs an
    // error. A malformed one is a FatalError that names its line.
    static const RigData* Load(std::string_view path);
    static const RigData* Find(std::string_view path);
    // From the text of a rig file. Load finds it under `path` from then on.
    static const RigData& FromText(std::string_view path, std::string_view text);

    // Bones are found with case ignored, the rest exactly.
    int FindBone(std::string_view name) const;
    int FindSkin(std::string_view name) const;
    int FindArea(std::string_view name) const;
    const RigAnimation* FindAnimation(std::string_view name) const;

    std::string path;
    Sprite art;
    float scale = 1;
    std::vector<Joint> bones;
    // The bones that have pictures, back to front.
    std::vector<int> drawOrder;
    std::vector<std::string> variants;
    // The first is "default".
    std::vector<Skin> skins;
    std::vector<Area> areas;
    std::vector<RigAnimation> animations;
    // Generous enough to hold whatever an animation does, with `scale` applied.
    Rect reach;
};
