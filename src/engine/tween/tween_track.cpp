/*
 * Puts a track at a given time: AdvanceTo works out the pass, ShowPass turns the time within it
 * into eased progress, and that goes to `show` or, in a sequence, to the steps, which advance the
 * same way. IsRunning is asked again along the way, since a callback may kill the tween.
 */
#include "engine/tween/tween_track.h"

#include <ranges>

#include "engine/core/math.h"

namespace {

// Sums of frame times fall a hair short of the round durations that tweens are given.
constexpr double kSlack = 1e-5;

}  // namespace

void TweenTrack::AdvanceTo(double time) {
    time -= delay;
    if (!IsRunning() || time < -kSlack) return;
    if (!std::exchange(started, true)) {
        if (begin) show = begin();
        CallIfSet(onStart);
    }

    // With a duration of 0.5 and 3 loops, time 1.2 is pass 2 at 0.2, and 1.5 ends on pass 2 at
    // 0.5. No duration ends at once, even when endless.
    const bool ends = duration <= 0 || (loops != Tween::kForever && time + kSlack >= double{duration} * loops);
    const int currentPass = ends ? std::max(loops, 1) - 1 : std::max(FloorToInt(time / duration), 0);
    if (currentPass > pass) {
        // Finishes the pass being left, so that steps near its end still play before the rewind.
        ShowPass(duration);
        pass = currentPass;
        if (loopMode == LoopMode::Restart) Rewind(0);
    }
    ShowPass(ends ? duration : static_cast<float>(time - double{duration} * pass));

    if (ends && IsRunning()) {
        completed = true;
        CallIfSet(onComplete);
    }
}

void TweenTrack::ShowPass(float time) {
    if (!IsRunning()) return;
    const bool backwards = loopMode == LoopMode::Yoyo && pass % 2 == 1;
    const float fraction = duration > 0 ? time / duration : 1;
    const float progress = Eased(ease, backwards ? 1 - fraction : fraction);
    if (show) return show(progress);
    if (backwards) return Rewind(progress * duration);
    for (size_t i = 0; i < steps.size() && IsRunning(); ++i) {
        steps[i].track->AdvanceTo(progress * duration - steps[i].start);
    }
}

// Takes the steps back to `time`, last first and without callbacks, so that they can play forward again.
void TweenTrack::Rewind(float time) {
    // Going last to first leaves the earliest start value showing when several steps drive the
    // same property.
    for (const Step& step : steps | std::views::reverse) {
        TweenTrack& track = *step.track;
        const float within = time - step.start - track.delay;
        if (!track.started || !track.target || within > track.duration) continue;
        // `started` stays set, so a replayed step keeps its first start value and does not call
        // onStart again.
        track.completed = false;
        track.pass = 0;
        if (track.show) track.show(Eased(track.ease, track.duration > 0 ? within / track.duration : 0));
        track.Rewind(within);
    }
}
