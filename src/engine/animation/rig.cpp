#include "engine/animation/rig.h"

#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/services.h"
#include "engine/scene/world.h"

// Lets time pass for every live rig.
class RigClock {
public:
    RigClock() {
        World::AddSystem(Phase::Animation, [this] { Tick(); });
    }

    void Add(Rig& rig) {
        rig.m_ClockSlot = static_cast<int>(m_Rigs.size());
        m_Rigs.push_back(&rig);
    }
    void Remove(Rig& rig) { m_Rigs[rig.m_ClockSlot] = nullptr; }

private:
    void Tick() {
        // A rig's slot is its place in the list, so only those that move down need to hear of it.
        int kept = 0;
        for (int i = 0; i < static_cast<int>(m_Rigs.size()); ++i) {
            Rig* rig = m_Rigs[i];
            if (!rig) continue;
            if (i != kept) rig->m_ClockSlot = kept;
            m_Rigs[kept++] = rig;
        }
        m_Rigs.resize(kept);
        // Those that a callback switches on wait for the next frame.
        for (int i = 0; i < kept; ++i) {
            PrefetchAhead(i);
            if (Rig* rig = m_Rigs[i]) rig->Advance(Time::Delta(rig->m_Clock) * rig->m_TimeScale);
        }
    }

    // Rigs and what plays on them lie all over memory: asking for them a few places ahead hides most of the wait, the
    // rig itself first and then, once that has come, the entries that its tracks play.
    void PrefetchAhead(int i) const {
        const int size = static_cast<int>(m_Rigs.size());
        if (i + kAhead < size) {
            if (const Rig* rig = m_Rigs[i + kAhead]) {
                // Whether it is live lies among the component's first fields.
                Prefetch(rig, 128);
                Prefetch(&rig->m_TimeScale, 1);
                rig->m_Tracks.PrefetchTracks();
            }
        }
        if (i + kAhead / 2 < size) {
            if (const Rig* rig = m_Rigs[i + kAhead / 2]) rig->m_Tracks.PrefetchEntries();
        }
    }

    static constexpr int kAhead = 8;

    std::vector<Rig*> m_Rigs;
};

Rig::Rig(std::string_view path, std::string_view animation) {
    Load(path);
    if (!animation.empty()) Set(0, animation, true);
}

void Rig::SetData(const RigData* data) {
    ClearTracks();
    m_Tracks.SkipFades();
    m_Data = data;
    m_Skin = 0;
    if (data) m_Pose.Bind(*data);
}

void Rig::OnEnable() {
    Renderer::OnEnable();
    Services::Get<RigClock>().Add(*this);
}

void Rig::OnDisable() {
    Renderer::OnDisable();
    Services::Get<RigClock>().Remove(*this);
    // Its next life must not start by fading out of how this one ended.
    m_Tracks.SkipFades();
}

const RigAnimation* Rig::FindAnimation(std::string_view name) const {
    return m_Data ? m_Data->FindAnimation(name) : nullptr;
}

float Rig::DurationOf(std::string_view name) const {
    const RigAnimation* animation = FindAnimation(name);
    return animation ? animation->duration : 0;
}

const RigAnimation* Rig::Require(std::string_view name) const {
    const RigAnimation* animation = FindAnimation(name);
    if (!animation) Log::Error("Missing animation '{}' in the rig '{}'", name, m_Data ? m_Data->path : "");
    return animation;
}

TrackEntry& Rig::Set(int track, std::string_view name, bool loop) {
    const RigAnimation* animation = Require(name);
    m_PoseStale = true;
    return animation ? m_Tracks.Set(track, *animation, loop) : m_Tracks.Idle();
}

TrackEntry& Rig::Queue(int track, std::string_view name, bool loop) {
    const RigAnimation* animation = Require(name);
    m_PoseStale = true;
    return animation ? m_Tracks.Queue(track, *animation, loop) : m_Tracks.Idle();
}

TrackEntry& Rig::Play(std::string_view name, bool loop) {
    ClearTracks();
    SetToSetupPose();
    return Set(0, name, loop);
}

TrackEntry& Rig::Restart(int track, std::string_view name, bool loop) {
    ClearTrack(track);
    SetToSetupPose();
    return HasAnimation(name) ? Set(track, name, loop) : m_Tracks.Idle();
}

void Rig::ClearTrack(int track) {
    m_Tracks.Clear(track);
    m_PoseStale = true;
}

void Rig::ClearTracks() {
    for (int track = 0; track < RigTracks::kCount; ++track) ClearTrack(track);
}

bool Rig::IsCurrent(int track, std::string_view name) const {
    const TrackEntry* entry = Current(track);
    return entry && entry->Name() == name;
}

void Rig::SetToSetupPose() {
    m_Pose.FreeAll();
    m_PoseStale = true;
}

void Rig::Advance(float seconds) {
    if (!(seconds > 0)) return;
    m_PoseStale = true;
    m_Tracks.Advance(*this, seconds);
    // A callback may have read a bone while other tracks had yet to move.
    m_PoseStale = true;
}

Bone Rig::FindBone(std::string_view name) {
    const int index = m_Data ? m_Data->FindBone(name) : RigData::kNone;
    return index == RigData::kNone ? Bone() : Bone(*this, index);
}

void Rig::SetSkin(std::string_view name) {
    m_Skin = HasSkin(name) ? m_Data->FindSkin(name) : 0;
}

bool Rig::SetAttachment(std::string_view bone, std::optional<Sprite> picture) {
    const int index = m_Data ? m_Data->FindBone(bone) : RigData::kNone;
    if (index == RigData::kNone) return false;
    m_Pose.Attach(index, picture);
    return true;
}

void Rig::SetScale(Vec2 scale) {
    m_Scale = scale;
    m_PoseStale = true;
}

const RigPose& Rig::Pose() {
    if (std::exchange(m_PoseStale, false)) {
        m_Pose.Begin();
        m_Tracks.Apply(m_Pose);
        m_Pose.Finish(m_Scale);
    }
    return m_Pose;
}

Rect Rig::LocalBounds() const {
    if (!m_Data) return {};
    return Rect::Around({0, 0}, m_Data->reach.Size() * Vec2{std::abs(m_Scale.x), std::abs(m_Scale.y)});
}

void Rig::Draw(DrawList& list, const Affine& world) {
    if (m_Data) Pose().Draw(list, world, m_Skin, GetPaint());
}

Bone::Bone(Rig& rig, int index) : m_Rig(rig), m_Index(index) {}

Affine Bone::WorldTransform() const {
    return m_Rig->GetNode().WorldTransform() * m_Rig->Pose().TransformOf(m_Index);
}

void Bone::SetWorldPosition(Vec2 point) const {
    m_Rig->m_Pose.Place(m_Index, m_Rig->GetNode().ToLocal(point));
    m_Rig->m_PoseStale = true;
}

void Bone::Release() const {
    m_Rig->m_Pose.Place(m_Index, std::nullopt);
    m_Rig->m_PoseStale = true;
}
