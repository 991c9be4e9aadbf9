/*
 * Emits particles as broods, each a birth time, a seed and the emitter's transform, and rebuilds
 * the particles from the seed whenever they are drawn. LateUpdate drives it all: it moves the
 * system's own clock on, lets EmitOver bear what was due, runs the collisions and then drops the
 * spent broods. Births are dated back to their exact moment within the frame, so the look depends
 * little on the frame rate. Public controls pass through ForEachLayer to the systems below the
 * node, while Start, the hooks and the drawing concern one system alone.
 */
#include "engine/render/particle_system.h"

#include "engine/core/services.h"
#include "engine/render/particle.h"
#include "engine/render/rect_math.h"

namespace {

// Limits broods, not particles: a burst that does not collide is one brood, whatever its count.
constexpr size_t kMostBroods = 2000;
// EmitOver uses up time round by round; with a duration of 0 a looping effect would never get to
// the end of its frame.
constexpr float kShortestRound = 0.01f;

struct DefaultParticleSprite {
    Sprite sprite = Sprite::Load("Fx/Dot");
};

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, int order) : m_Settings(std::move(settings)) {
    SetSortingOrder(order);
}

// Takes in this node's own components too. The layers come out non-const even from a const method,
// which lets Play and Stop share this with IsAlive.
template <class Visit>
void ParticleSystem::ForEachLayer(Visit visit) const {
    GetNode().ForEachInTree(Inactive::Skip, [&](const Node& node) {
        for (const auto& component : node.Components()) {
            if (auto* layer = dynamic_cast<ParticleSystem*>(component.get())) visit(*layer);
        }
    });
}

void ParticleSystem::Play() {
    ForEachLayer([](ParticleSystem& layer) { layer.Start(); });
}

void ParticleSystem::Stop() {
    ForEachLayer([](ParticleSystem& layer) {
        layer.m_Playing = false;
        // An owner that stops its effect as it is created means it not to play on being enabled a moment later.
        layer.m_StoppedAtBirth = !layer.m_EverEnabled;
    });
}

void ParticleSystem::Clear() {
    ForEachLayer([](ParticleSystem& layer) { layer.m_Broods.clear(); });
}

void ParticleSystem::Restart() {
    // Start ignores a layer that is still playing, so stopping has to come first.
    Stop();
    Clear();
    Play();
}

bool ParticleSystem::IsAlive() const {
    bool alive = false;
    ForEachLayer([&](const ParticleSystem& layer) { alive |= layer.m_Playing || !layer.m_Broods.empty(); });
    return alive;
}

// Counts this system without its layers. Particles of a brood that died before its longest
// lifetime are still included.
int ParticleSystem::ParticleCount() const {
    int count = 0;
    for (const Brood& brood : m_Broods) count += brood.count;
    return count;
}

void ParticleSystem::OnCreate() {
    const float life = m_Settings.lifetime.Largest();
    // How many rounds can have living broods at once: a looping round of 0.2 seconds with a life
    // of 0.5 gives 1 + 3.
    const int rounds = m_Settings.loop ? 1 + CeilToInt(life / std::max(m_Settings.duration, kShortestRound)) : 2;
    const size_t steady = std::max(0, CeilToInt(m_Settings.rate * (life + 0.1f)));
    // A looping rate of 16 with a life of 0.5, a duration of 1 and one later burst reserves 10 + 2
    // * 2 = 14. It is only a first size: a colliding burst takes a brood per particle and may
    // outgrow it.
    m_Broods.reserve(std::min(steady + rounds * (1 + m_Settings.laterBursts.size()), kMostBroods));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    m_EverEnabled = true;
    // The exchange clears the mark, so an early Stop holds back one enabling and no later one.
    if (!std::exchange(m_StoppedAtBirth, false) && m_Settings.playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_Playing = false;
    m_Broods.clear();
}

void ParticleSystem::Start() {
    if (m_Playing || !IsActive()) return;
    // Emitting waits for the late frame: a pooled effect is usually played first and put in its place afterwards.
    m_Playing = true;
    SetHookResting(Hook::LateUpdate, false);
    m_RoundTime = 0;
    // With a whole particle owed, the rate bears its first one right at the start instead of after
    // 1 / rate seconds.
    m_Owed = 1;
    // Otherwise a reused effect would spread its first particles along the way from its last
    // place.
    m_LastPosition.reset();
}

void ParticleSystem::LateUpdate() {
    // An effect that has played out rests until it plays again: most of a crowd's effects are idle.
    if (!m_Playing && m_Broods.empty()) return SetHookResting(Hook::LateUpdate, true);
    // The cap comes before the speed, so a long stall adds at most a second's worth of emitting at
    // normal speed.
    const float seconds = std::min(Time::Delta(m_Settings.clock), 1.0f) * m_Speed;
    // At a standstill everything stays as it is, and EmitOver can divide by the seconds.
    if (seconds <= 0) return;
    m_Now += seconds;
    // Emitting comes first so that newborns are checked for collisions in their first frame;
    // erasing comes last because Collide marks its dead with a count of 0.
    if (m_Playing) EmitOver(seconds);
    if (Collides()) Collide(seconds);
    std::erase_if(m_Broods,
                  [&](const Brood& brood) { return brood.count == 0 || m_Now >= brood.birth + brood.longestLife; });
}

void ParticleSystem::EmitOver(float seconds) {
    const float duration = std::max(m_Settings.duration, kShortestRound);
    // Each turn covers the rest of the frame or of the round, whichever is shorter. A 0.1 second
    // frame starting at 0.95 of a 1 second round takes 0.05 to end it, then starts the next round
    // with a burst dated 0.05 seconds ago, at half of the frame's way.
    for (float left = seconds; left > 0 && m_Playing;) {
        const float from = m_RoundTime;
        const bool endsRound = from + left >= duration;
        // The time may already be past the end if the duration was shortened during the round.
        const float span = endsRound ? std::max(duration - from, 0.0f) : left;
        const auto bearAt = [&](float sinceFrom, int count) {
            Bear(count, left - sinceFrom, 1 - (left - sinceFrom) / seconds);
        };

        if (from == 0) bearAt(0, m_Settings.burst);
        for (const ParticleBurst& burst : m_Settings.laterBursts) {
            // The start counts and the end does not, so a burst on the border of two frames comes
            // once. One timed at or after the round's end does not come at all.
            if (burst.time >= from && burst.time < from + span) bearAt(burst.time - from, burst.count);
        }
        if (m_Settings.rate > 0) {
            // The cap also bounds the loop below when the rate is huge.
            m_Owed = std::min(m_Owed + m_Settings.rate * span, static_cast<float>(kMostBroods));
            // The excess over 1 tells how long ago a particle was due. At rate 10 with 0.5 owed, a
            // span of 0.25 makes it 3: births follow at 0.05 and 0.15, and the 1 left over is born
            // as the next span begins.
            for (; m_Owed > 1; m_Owed -= 1) bearAt(span - (m_Owed - 1) / m_Settings.rate, 1);
        }

        left -= span;
        m_RoundTime = endsRound ? 0 : from + span;
        if (endsRound) m_Playing = m_Settings.loop;
    }
    if (!m_Settings.local) m_LastPosition = Position();
}

void ParticleSystem::Bear(int count, float secondsAgo, float shareOfFrame) {
    if (count <= 0) return;
    // Local broods keep an identity here and get the node's transform when drawn, so they follow
    // the node.
    Affine emitter = m_Settings.local ? Affine{} : GetNode().WorldTransform();
    // Spread along the way that the node came this frame, or a fast shot would leave its smoke in clumps.
    if (m_LastPosition && m_Playing) emitter.origin = Lerp(*m_LastPosition, emitter.origin, shareOfFrame);

    // Colliding particles die one by one, so each is a brood of its own.
    const bool collides = Collides();
    // Seeds of colliding particles affect the game, so they must not share a stream with effects
    // that are only for show.
    RandomStream& random = collides ? Random::Rules() : Random::Cosmetic();
    // A plain brood takes the whole count and ends the loop at once; colliding ones add 1 a turn.
    // At the limit the rest are dropped.
    for (int born = 0; born < count && m_Broods.size() < kMostBroods; born += m_Broods.back().count) {
        // The longest lifetime is stored with the brood, so later changes to the settings leave it
        // alone.
        m_Broods.push_back(
            {m_Now - secondsAgo, m_Settings.lifetime.Largest(), collides ? 1 : count, random.Next(), emitter});
    }
}

Rect ParticleSystem::LocalBounds() const {
    const Affine& world = GetNode().WorldTransform();
    return TransformedBounds(WorldBounds(world), world.Inverse());
}

Rect ParticleSystem::WorldBounds(const Affine& world) const {
    if (m_Broods.empty()) return {world.origin, world.origin};
    const float life = m_Settings.lifetime.Largest();
    const Rect reach = Rect::Around({0, 0}, Vec2(2 * Particle::Reach(m_Settings)));
    // Starts from a real brood, as an empty rectangle at the origin would stretch the union to
    // there.
    Rect bounds = TransformedBounds(reach, m_Broods.front().emitter);
    for (const Brood& brood : m_Broods) bounds = Union(bounds, TransformedBounds(reach, brood.emitter));
    const Vec2 fall = m_Settings.gravity * (life * life / 2);
    // Gravity shifts along a straight line, so the union of the unfallen and the fully fallen
    // bounds holds everything between.
    bounds = Union(bounds, {bounds.min + fall, bounds.max + fall});
    return m_Settings.local ? TransformedBounds(bounds, world) : bounds;
}

void ParticleSystem::Draw(DrawList& list, const Affine& world) {
    if (m_Broods.empty()) return;
    const Sprite sprite = m_Settings.sprite ? m_Settings.sprite : Services::Get<DefaultParticleSprite>().sprite;
    const Rect bounds = sprite.Bounds();
    // Scaled to a width of 1, since TransformAt multiplies by the width wanted; bounds of 2 by 4
    // become 1 by 2.
    const Rect unitWide{bounds.min / bounds.Size().x, bounds.max / bounds.Size().x};
    const Affine space = m_Settings.local ? world : Affine{};
    Paint paint = GetPaint();
    paint.additive |= m_Settings.additive;

    for (const Brood& brood : m_Broods) {
        RandomStream random(brood.seed);
        const float age = static_cast<float>(m_Now - brood.birth);
        for (int i = 0; i < brood.count; ++i) {
            // Built even if it turns out dead: its draws must be used up, or the particles after
            // it in the stream would change.
            const Particle particle(m_Settings, random);
            const float progress = particle.Progress(age, brood.longestLife);
            // Written this way round to skip NaN as well, which a lifetime of 0 leads to.
            if (!(progress < 1)) continue;
            paint.tint = GetColor() * particle.ColorAt(progress);
            list.Quad(sprite, unitWide, space * particle.TransformAt(age, progress, brood.emitter), paint);
        }
    }
}
