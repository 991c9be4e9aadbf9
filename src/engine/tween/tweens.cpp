/*
 * Makes the ready-made tweens, keeps the list of live ones and moves them once a frame. Each
 * factory ends in Custom, which hands a new track to the Player; its Advance, run in the world's
 * tween phase, feeds each track the delta of its own clock and then drops the finished ones.
 * Functions that act on many tweens walk the same list through ForEachRunning, so they reach a
 * sequence by its owner but not the steps inside it.
 */
#include "engine/tween/tweens.h"

#include "engine/core/guard.h"
#include "engine/core/prefetch.h"
#include "engine/core/services.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_track.h"

namespace Tweens {
namespace {

class Player {
public:
    Player() {
        World::AddSystem(Phase::Tweens, [this] { Advance(); });
    }

    void Add(std::shared_ptr<TweenTrack> track) { m_Tracks.push_back(std::move(track)); }
    void AddPass(std::function<void()> pass, std::function<void(bool)> hold) {
        m_Passes.push_back(std::move(pass));
        m_Holds.push_back(std::move(hold));
    }
    void Hold(bool held) {
        for (const std::function<void(bool)>& hold : m_Holds) hold(held);
    }

    // Tweens that `visit` makes are not visited. The track stays good while the list grows under the visit, since
    // only Advance takes tracks off it; `index` is its place.
    template <class Visit>
    void ForEachRunning(Visit visit) {
        for (size_t i = 0, count = m_Tracks.size(); i < count; ++i) {
            // Tracks lie all over memory: asking for one a few places ahead hides most of the wait.
            if (i + kAhead < count) Prefetch(m_Tracks[i + kAhead].get(), 1);
            if (TweenTrack& track = *m_Tracks[i]; track.IsRunning() && !track.nested) visit(track, i);
        }
    }
    Tween At(size_t index) const { return Tween(m_Tracks[index]); }

private:
    static constexpr size_t kAhead = 4;

    void Advance() {
        // A pass must not call AddPass, which could move m_Passes under this loop.
        for (const std::function<void()>& pass : m_Passes) Guarded(nullptr, "a pass of the tweens", pass);
        ForEachRunning([](TweenTrack& track, size_t) {
            const float delta = Time::Delta(track.clock);
            // While its clock stands still a tween is not even begun here, so its start value is
            // read only once time moves.
            if (track.paused || delta == 0) return;
            try {
                track.AdvanceTo(track.elapsed += delta);
            } catch (...) {
                // Killed so that it cannot throw again at every frame; the other tweens go on.
                track.killed = true;
                ReportCaught(track.target.Get(), "a tween");
            }
        });
        // Nested tracks go too, since their sequence holds them.
        std::erase_if(m_Tracks, [](const auto& track) { return track->nested || !track->IsRunning(); });
    }

    std::vector<std::shared_ptr<TweenTrack>> m_Tracks;
    std::vector<std::function<void()>> m_Passes;
    std::vector<std::function<void(bool)>> m_Holds;
};

template <class Test>
void ForEach(Test test, void (Tween::*operation)() const) {
    Player& player = Services::Get<Player>();
    player.ForEachRunning([&](const TweenTrack& track, size_t index) {
        if (test(track)) (player.At(index).*operation)();
    });
}

// The test keeps a reference to `target`, so it must not outlive the call it is made for. For a
// node it also accepts tweens whose target is one of the node's components.
auto Targeting(const Object& target) {
    return [&target, node = dynamic_cast<const Node*>(&target)](const TweenTrack& track) {
        const Object* of = track.target.Get();
        if (of == &target) return true;
        return node && std::ranges::any_of(node->Components(), [&](const auto& c) { return of == c.get(); });
    };
}

// A tween without an id holds no value here and so matches no id, not even 0.
auto WithId(int id) {
    return [id](const TweenTrack& track) { return track.id == id; };
}

bool Any(const TweenTrack&) {
    return true;
}

// The functions hold the node by reference. That works because the node is also the track's
// target, and a track whose target is gone no longer counts as running and is not shown.
template <class V>
Tween Property(Node& node, V (Node::*get)() const, void (Node::*set)(V), V to, float seconds) {
    return To(node, [&node, get] { return (node.*get)(); }, [&node, set](V v) { (node.*set)(v); }, to, seconds);
}

// One coordinate alone, so that another tween can drive the other.
Tween Axis(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), int axis, float to, float seconds) {
    // Reads the whole position again at each call, so what another tween wrote to the other
    // coordinate is kept.
    const auto setAxis = [&node, get, set, axis](float value) {
        Vec2 position = (node.*get)();
        position[axis] = value;
        (node.*set)(position);
    };
    return To(node, [&node, get, axis] { return (node.*get)()[axis]; }, setAxis, to, seconds);
}

}  // namespace

// `begin` waits for the player's next pass, so setters chained on the returned handle still apply
// from the start. A negative length becomes 0: the tween shows its end and completes in one go.
Tween Custom(const Object& target, float seconds, std::function<Action<float>()> begin) {
    const auto track = std::make_shared<TweenTrack>();
    track->target = target;
    track->duration = std::max(seconds, 0.0f);
    track->begin = std::move(begin);
    Services::Get<Player>().Add(track);
    return Tween(track);
}

// Without `begin` the track gets no `show`, so its progress drives the steps instead. Add steps
// before the player's next pass: a sequence still empty then has no length and completes, and
// later steps are ignored.
Tween Sequence(const Object& owner) {
    return Custom(owner, 0, {}).SetEase(Ease::Linear);
}

Tween Move(Node& node, Vec2 to, float seconds) {
    return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween MoveX(Node& node, float to, float seconds) {
    return Axis(node, &Node::Position, &Node::SetPosition, 0, to, seconds);
}

Tween MoveY(Node& node, float to, float seconds) {
    return Axis(node, &Node::Position, &Node::SetPosition, 1, to, seconds);
}

Tween MoveLocal(Node& node, Vec2 to, float seconds) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween MoveLocalY(Node& node, float to, float seconds) {
    return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, seconds);
}

Tween Scale(Node& node, Vec2 to, float seconds) {
    return Property<Vec2>(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec2{to, to}, seconds);
}

Tween Rotate(Node& node, float toDegrees, float seconds) {
    return Property(node, &Node::LocalRotation, &Node::SetLocalRotation, toDegrees, seconds);
}

Tween Jump(Node& node, Vec2 to, float height, int jumps, float seconds) {
    const auto begin = [=, &node]() -> Action<float> {
        return [=, &node, from = node.Position()](float t) {
            // The lift is 0 at both ends of an arc and the full height in its middle. With 2 jumps
            // of height 10, t = 0.25 gives arc 0.5 and 10 * 4 * 0.25 = 10; t = 0.5 is back on the
            // straight line.
            const float arc = Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
            node.SetPosition(Lerp(from, to, t) + Vec2{0, height * 4 * arc * (1 - arc)});
        };
    };
    return Custom(node, seconds, begin).SetEase(Ease::Linear);
}

void Kill(const Object& target) {
    ForEach(Targeting(target), &Tween::Kill);
}

void Complete(const Object& target) {
    ForEach(Targeting(target), &Tween::Complete);
}

// Paused tweens count as well.
bool IsTweening(const Object& target) {
    bool found = false;
    Services::Get<Player>().ForEachRunning(
        [&, test = Targeting(target)](const TweenTrack& track, size_t) { found |= test(track); });
    return found;
}

void KillId(int id) {
    ForEach(WithId(id), &Tween::Kill);
}

void PauseAll() {
    ForEach(Any, &Tween::Pause);
    Services::Get<Player>().Hold(true);
}

// Also frees tweens that were paused one by one through their handles.
void PlayAll() {
    ForEach(Any, &Tween::Play);
    Services::Get<Player>().Hold(false);
}

// The player never takes these off again, so what they capture must live as long as it does.
void AddPass(std::function<void()> pass, std::function<void(bool)> hold) {
    Services::Get<Player>().AddPass(std::move(pass), std::move(hold));
}

}  // namespace Tweens
