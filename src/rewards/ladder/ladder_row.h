#pragma once

#include <array>

#include "engine/scene/component.h"

class LadderCell;
class UiImage;
class UiLabel;

// How a rung's badge stands to the player's progress.
enum class LadderBadge { Reached, Next, Ahead };

// One rung of a three-track ladder: its number in a badge, then a cell for each track, whose holder hides when the
// rung pays nothing there. The battle pass's level rows and the growth fund's rung rows are ladder rows.
class LadderRow : public Component {
public:
    static constexpr int kTracks = 3;

    void ShowBadge(std::string_view text, LadderBadge badge);
    void ShowTrack(int track, bool present);
    // A tap on a track's cell.
    virtual void ClickTrack(int /*track*/) {}
    // A tap on the badge.
    virtual void ClickBadge() {}

    std::array<Ref<Node>, kTracks> holders;
    std::array<Ref<LadderCell>, kTracks> cells;
    Ref<UiImage> imgLevel;
    Ref<UiLabel> txtLevel;
};

// The ladders' shared layout: each rung is this tall, gap included, so the progress bar beside them grows by this much
// a rung.
namespace LadderLayout {

inline constexpr float kRungPitch = 175;
inline constexpr float kRungGap = 10;

// The scroll position that brings the focused rung into view, from 1 at the top: a focus past 10 looks one rung on,
// past 20 two.
float ScrollTarget(int focus, int rungs);

}  // namespace LadderLayout
