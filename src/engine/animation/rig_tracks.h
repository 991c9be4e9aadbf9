#pragma once

#include <array>

#include "engine/animation/track_entry.h"

class Rig;
class RigPose;

// The clockwork of a rig: what plays on each track, and the reports that this causes. Callbacks run only from Advance,
// and may do anything to the tracks; a track that one of them changes reports nothing more in that frame.
class RigTracks {
public:
    static constexpr int kCount = 16;

    TrackEntry& Set(int track, const RigAnimation& animation, bool loop);
    TrackEntry& Queue(int track, const RigAnimation& animation, bool loop);
    // An entry that is on no track, to hand out when there is nothing to play.
    TrackEntry& Idle();
    void Clear(int track);
    TrackEntry* Current(int track) const { return m_Tracks.at(track).current.get(); }
    // What is set next appears at once, whatever played before.
    void SkipFades();

    void Advance(Rig& rig, float seconds);
    void Apply(RigPose& pose) const;
    bool IsAreaOn(int area) const;
    // Ask for the memory that an Advance reads, ahead of it: first the tracks, then what plays on them.
    void PrefetchTracks() const;
    void PrefetchEntries() const;

private:
    using Owned = std::unique_ptr<TrackEntry>;

    struct Track {
        Owned current;
        // Replaced, and still to be told so.
        Owned ended;
        // The pose that `current` fades in over.
        const RigAnimation* fading = nullptr;
        float fadingProgress = 0;
        uint32_t changes = 0;
    };

    Owned NewEntry(int track, const RigAnimation& animation, bool loop);
    void Retire(Owned entry);
    void Replace(Track& track, Owned next);
    void Advance(Rig& rig, Track& track, float seconds);

    // What every Advance reads comes first, on the same line of memory as the lowest tracks.
    // A bit for each track that has anything on it.
    uint32_t m_Busy = 0;
    bool m_Advancing = false;
    bool m_SkipsFades = false;
    // Those that leave during Advance may still be running a callback, so they wait before they are reused.
    std::vector<Owned> m_Leaving;
    Owned m_Spare;
    Owned m_Idle;
    std::array<Track, kCount> m_Tracks;
};
