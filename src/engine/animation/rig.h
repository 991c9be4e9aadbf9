#pragma once

#include "engine/animation/rig_pose.h"
#include "engine/animation/rig_tracks.h"
#include "engine/render/painted_renderer.h"

class Rig;

// One bone of one rig, or none. Following an empty one, or one whose rig is gone, throws.
class Bone {
public:
    Bone() = default;
    Bone(Rig& rig, int index);
    explicit operator bool() const { return static_cast<bool>(m_Rig); }

    // From the bone's own space to the world.
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    float WorldRotation() const { return AngleOf(WorldTransform().x); }

    // Holds the bone where that point now lies on the rig, whatever the animations say; bones that aim at it turn
    // towards it. It lasts until Release, or the rig's SetToSetupPose.
    void SetWorldPosition(Vec2 point) const;
    void Release() const;

private:
    Ref<Rig> m_Rig;
    int m_Index = 0;
};

// A cut-out figure in motion (docs/rigs.md). Each track adds its animation to those below it. Time passes and events
// fire while the rig is live, drawn or not; bones are only worked out when somebody draws or reads them. Callbacks run
// in the frame's animation phase, never from inside Set or Clear, and may change anything.
class Rig : public PaintedRenderer {
public:
    Rig() = default;
    // `animation`, if given, starts looping on track 0.
    explicit Rig(std::string_view path, std::string_view animation = "");

    // Becomes another figure, with nothing playing. Bones found before are no longer good.
    void Load(std::string_view path) { SetData(RigData::Load(path)); }
    void SetData(const RigData* data);
    const RigData* Data() const { return m_Data; }

    const RigAnimation* FindAnimation(std::string_view name) const;
    bool HasAnimation(std::string_view name) const { return FindAnimation(name); }
    // In seconds; zero when there is none of that name.
    float DurationOf(std::string_view name) const;

    // Replaces what the track plays and has queued. A missing animation is logged as an error and changes nothing.
    TrackEntry& Set(int track, std::string_view name, bool loop = false);
    // After all that the track has; a loop gives way at the end of its round.
    TrackEntry& Queue(int track, std::string_view name, bool loop = false);
    // Clears every track, returns to the setup pose, and sets track 0.
    TrackEntry& Play(std::string_view name, bool loop = false);
    // Plays the animation from its start on one track, out of the setup pose: what the track had stops without
    // reporting its end, and the bones placed by hand are freed. Without such an animation the track is left empty;
    // a figure may lack some of what its owner plays.
    TrackEntry& Restart(int track, std::string_view name, bool loop = false);
    // A cleared track reports nothing, not even its end.
    void ClearTrack(int track);
    void ClearTracks();
    // Null when the track is empty. A finished entry stays current.
    TrackEntry* Current(int track) const { return m_Tracks.Current(track); }
    bool IsCurrent(int track, std::string_view name) const;
    // Frees the bones that were placed by hand. Animations leave nothing behind that would need resetting.
    void SetToSetupPose();
    // Lets time pass on top of what the frames do, with all its events.
    void Advance(float seconds);

    // Case is ignored. None when there is no such bone.
    Bone FindBone(std::string_view name);
    bool HasSkin(std::string_view name) const { return m_Data && m_Data->FindSkin(name) != RigData::kNone; }
    // An empty or unknown name gives the default skin.
    void SetSkin(std::string_view name);
    std::string_view Skin() const { return m_Data ? std::string_view(m_Data->skins[m_Skin].name) : ""; }
    // Shows `picture` in place of a drawn bone's own, pivot on pivot, under any skin; an empty sprite shows nothing,
    // and std::nullopt brings its own back. False when there is no such bone.
    bool SetAttachment(std::string_view bone, std::optional<Sprite> picture);
    // Whether a playing animation has this one of the data's areas switched on.
    bool IsAreaOn(int area) const { return m_Tracks.IsAreaOn(area); }

    // Stretches or mirrors the figure and its bones without touching the node.
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale);

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& world) override;
    void OnEnable() override;
    void OnDisable() override;

    // Of all tracks together; zero freezes the rig.
    float m_TimeScale = 1;
    // Real, for a rig on a screen that must keep moving in a pause.
    Clock m_Clock = Clock::Game;

    // As the entry's own callbacks, for whatever plays, and raised after those.
    Event<const TrackEntry&> m_OnStart, m_OnComplete, m_OnEnd;
    Event<const TrackEntry&, std::string_view> m_OnEvent;

private:
    friend class Bone;
    friend class RigClock;

    const RigAnimation* Require(std::string_view name) const;
    const RigPose& Pose();

    const RigData* m_Data = nullptr;
    bool m_PoseStale = true;
    int m_ClockSlot = 0;
    int m_Skin = 0;
    Vec2 m_Scale{1, 1};
    RigTracks m_Tracks;
    RigPose m_Pose;
};
