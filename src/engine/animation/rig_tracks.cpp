/*
 * Plays animations on numbered tracks, with queues, fades and callbacks, and feeds the result to a
 * pose. Setting or clearing a track swaps its entry at once, but starts, events and ends are
 * reported from Advance, and Apply then blends what is current. A callback may change any track or
 * end the rig, so Advance checks for that after each report and holds replaced entries back until
 * it is done. Finished entries go to a spare list and are used again.
 */
#include "engine/animation/rig_tracks.h"

#include <bit>

#include "engine/animation/rig.h"
#include "engine/core/guard.h"
#include "engine/core/prefetch.h"

namespace {

// In seconds, about five frames of a sixtieth.
constexpr float kDefaultMix = 0.08f;
// Thirty frames of a sixtieth must make half a second.
constexpr float kSlack = 1e-4f;
// An absurd speed must not hang the frame.
constexpr int kMostRoundsAFrame = 32;

template <class... Args>
void Report(Rig& rig, const TrackEntry& entry, const Action<Args...>& own, Event<const TrackEntry&, Args...>& shared,
            Args... args) {
    Guarded(&rig, "an animation callback", [&] {
        if (own) own(args...);
        shared(entry, args...);
    });
}

}  // namespace

RigTracks::Owned RigTracks::NewEntry(int track, const RigAnimation& animation, bool loop) {
    // Retire has reset the spare entry, so it is as good as a new one.
    Owned entry = m_Spare ? std::exchange(m_Spare, std::move(m_Spare->m_Next)) : std::make_unique<TrackEntry>();
    entry->m_Animation = &animation;
    entry->m_Track = track;
    entry->m_Loops = loop;
    entry->m_Mix = animation.snaps ? 0 : kDefaultMix;
    return entry;
}

// Takes along whatever is queued behind the entry.
void RigTracks::Retire(Owned entry) {
    // Advance and the callbacks it runs may still refer to the entry, so it is kept whole until
    // they are done.
    if (entry && m_Advancing) return m_Leaving.push_back(std::move(entry));
    while (entry) {
        // Taken out before the reset, which would destroy the rest of the queue.
        Owned next = std::move(entry->m_Next);
        *entry = {};
        entry->m_Next = std::move(m_Spare);
        m_Spare = std::exchange(entry, std::move(next));
    }
}

void RigTracks::Replace(Track& track, Owned next) {
    ++track.changes;
    Owned old = std::exchange(track.current, std::move(next));
    // An entry that never started was never shown. It goes without an end report, and the fade
    // from what came before it stays.
    if (!old || !old->m_Started) return Retire(std::move(old));
    track.fading = m_SkipsFades ? nullptr : old->m_Animation;
    track.fadingProgress = old->Progress();
    // Kept so that Advance can report its end. An older one still waiting there is dropped without
    // a report.
    Retire(std::exchange(track.ended, std::move(old)));
}

TrackEntry& RigTracks::Set(int track, const RigAnimation& animation, bool loop) {
    Track& slot = m_Tracks.at(track);
    Replace(slot, NewEntry(track, animation, loop));
    // Playing a one-shot again restarts it sharply instead of blending it with itself.
    if (slot.fading == &animation && !loop) slot.fading = nullptr;
    // One bit per track, so there can be at most 32. Clear leaves the bit set, and the next
    // Advance removes it.
    m_Busy |= 1u << track;
    return *slot.current;
}

TrackEntry& RigTracks::Queue(int track, const RigAnimation& animation, bool loop) {
    TrackEntry* last = Current(track);
    // An empty track plays it right away. Otherwise it waits for the last entry in the queue to
    // finish, and a loop finishes at the end of its current round.
    if (!last) return Set(track, animation, loop);
    while (last->m_Next) last = last->m_Next.get();
    last->m_Next = NewEntry(track, animation, loop);
    return *last->m_Next;
}

TrackEntry& RigTracks::Idle() {
    static const RigAnimation kNothing;
    if (!m_Idle) m_Idle = NewEntry(0, kNothing, false);
    return *m_Idle;
}

// The pose is remembered for the rest of the frame: games clear a track and set it again, and that should still fade.
void RigTracks::Clear(int track) {
    Track& slot = m_Tracks.at(track);
    Replace(slot, nullptr);
    // A cleared entry does not report its end.
    Retire(std::move(slot.ended));
}

void RigTracks::SkipFades() {
    m_SkipsFades = true;
    for (Track& track : m_Tracks) track.fading = nullptr;
}

void RigTracks::Advance(Rig& rig, float seconds) {
    // A callback that calls Advance again gets nothing.
    if (m_Advancing) return;
    m_SkipsFades = false;
    m_Advancing = true;
    // Works on a copy, so a track that a callback starts on an unused slot begins next frame. Each
    // step removes the lowest bit: 0b101 visits track 0, then track 2.
    for (uint32_t busy = m_Busy; busy; busy &= busy - 1) {
        const int index = std::countr_zero(busy);
        Track& track = m_Tracks[index];
        if (track.current) {
            Advance(rig, track, seconds);
        } else {
            track.fading = nullptr;
            m_Busy &= ~(1u << index);
        }
    }
    // Must come before the loop, or Retire would push the entries back into the list being walked.
    m_Advancing = false;
    for (Owned& entry : m_Leaving) Retire(std::move(entry));
    m_Leaving.clear();
}

void RigTracks::Advance(Rig& rig, Track& track, float seconds) {
    uint32_t changes = track.changes;
    const auto interrupted = [&] { return track.changes != changes || !rig.IsLive(); };
    // Plain seconds, untouched by the entry's speed; the fade is measured by them.
    track.current->m_Age += seconds;

    for (int round = 0; round < kMostRoundsAFrame && !interrupted(); ++round) {
        TrackEntry& entry = *track.current;
        if (Owned ended = std::move(track.ended)) {
            Report(rig, *ended, ended->m_OnEnd, rig.m_OnEnd);
            Retire(std::move(ended));
            if (interrupted()) return;
        }
        // Marked before the report, so a callback that replaces the entry finds it started and its
        // end is reported.
        if (!std::exchange(entry.m_Started, true)) Report(rig, entry, entry.m_OnStart, rig.m_OnStart);
        if (interrupted()) return;

        if (!entry.m_Finished) {
            if (entry.m_Speed == 0) return;
            const RigAnimation& animation = *entry.m_Animation;
            const float reached = entry.m_Elapsed + seconds * entry.m_Speed;
            // What is left after the end, back in plain seconds: 0.9 plus 0.1 at speed 2 reaches
            // 1.1, so a 1 second animation leaves 0.05 for the next round. A speed of 0 has
            // returned above, so the division holds.
            seconds = std::max(reached - animation.duration, 0.0f) / entry.m_Speed;
            entry.m_Elapsed = std::min(reached, animation.duration);
            while (entry.m_NextEvent < animation.events.size()) {
                const RigAnimation::Mark& event = animation.events[entry.m_NextEvent];
                if (event.time * animation.duration > reached + kSlack) break;
                ++entry.m_NextEvent;
                Report<std::string_view>(rig, entry, entry.m_OnEvent, rig.m_OnEvent, event.name);
                if (interrupted()) return;
            }
            if (reached + kSlack < animation.duration) return;

            // A loop with something queued behind it ends here instead of starting over.
            entry.m_Finished = !entry.m_Loops || entry.m_Next;
            entry.m_Elapsed = entry.m_Finished ? animation.duration : 0;
            entry.m_NextEvent = 0;
            Report(rig, entry, entry.m_OnComplete, rig.m_OnComplete);
            if (interrupted()) return;
            if (!entry.m_Finished) continue;
        }

        if (!entry.m_Next) return;
        Replace(track, std::move(entry.m_Next));
        // The switch made here is not an interruption.
        changes = track.changes;
    }
}

void RigTracks::Apply(RigPose& pose) const {
    for (uint32_t busy = m_Busy; busy; busy &= busy - 1) {
        const Track& track = m_Tracks[std::countr_zero(busy)];
        if (!track.current) continue;
        const TrackEntry& entry = *track.current;
        // A mix of 0 never reaches the division. At an age of 0.02 and a mix of 0.08, the new
        // animation gets 0.25 and the old one, frozen where it stopped, 0.75.
        const float weight = track.fading && entry.m_Age < entry.m_Mix ? entry.m_Age / entry.m_Mix : 1;
        if (weight < 1) pose.Apply(*track.fading, track.fadingProgress, 1 - weight);
        pose.Apply(*entry.m_Animation, entry.Progress(), weight);
    }
}

void RigTracks::PrefetchTracks() const {
    Prefetch(this, 128);
}

void RigTracks::PrefetchEntries() const {
    // Has to read the tracks to find their entries, so it pays off only after PrefetchTracks.
    for (uint32_t busy = m_Busy; busy; busy &= busy - 1) Prefetch(m_Tracks[std::countr_zero(busy)].current.get(), 1);
}

bool RigTracks::IsAreaOn(int area) const {
    for (uint32_t busy = m_Busy; busy; busy &= busy - 1) {
        const TrackEntry* entry = Current(std::countr_zero(busy));
        // A finished entry holds its last pose, but its areas are off, even those that last to the
        // end.
        if (!entry || entry->m_Finished) continue;
        for (const RigAnimation::AreaSpan& span : entry->m_Animation->areas) {
            if (span.area == area && entry->Progress() >= span.from && entry->Progress() <= span.to) return true;
        }
    }
    return false;
}
