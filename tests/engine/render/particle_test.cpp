/*
 * Runs particle effects without looking at a picture and checks how many particles they emit, how
 * long they live and what they hit. Effect builds a node with one system, optionally below another
 * effect, whose Stop, Play and SetActive then reach the child as well. Collisions are read from
 * HitLog components on both the effect and its targets.
 */
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace {

using ParticleTest = EngineTest;

ParticleSystem& Effect(ParticleSettings settings, Node* parent = nullptr) {
    return Node::Create("Effect", parent).Add<ParticleSystem>(std::move(settings));
}

TEST_F(ParticleTest, EmitsItsBurstsAndRateEachRoundWithoutTouchingTheRulesChance) {
    // This is a copy of the stream's state. If the effects had drawn from it, the next numbers
    // compared at the end would differ.
    const RandomStream before = Random::Rules();
    auto& once = Effect({.burst = 5, .laterBursts = {{0.5f, 100}}, .rate = 10, .lifetime = 9});
    auto& looping = Effect({.burst = 5, .duration = 0.4f, .loop = true, .lifetime = 9});
    RunSeconds(0.25f);
    EXPECT_EQ(once.ParticleCount(), 5 + 3);
    RunSeconds(1.25f);
    // One round gives 5 at once, 100 at half a second and 10 from the rate. A lifetime of 9 keeps
    // them all in the count.
    EXPECT_NEAR(once.ParticleCount(), 115, 1);
    EXPECT_FALSE(once.IsEmitting());
    // Rounds begin at 0, 0.4, 0.8 and 1.2 seconds, with 5 particles each.
    EXPECT_EQ(looping.ParticleCount(), 20);
    EXPECT_EQ(Random::Rules().Next(), RandomStream(before).Next());
}

TEST_F(ParticleTest, LivesUntilItsLastLayerHasFadedOnItsOwnClock) {
    auto& effect = Effect({.rate = 60, .loop = true, .lifetime = 0.1f});
    auto& smoke = Effect({.rate = 60, .loop = true, .lifetime = {0.2f, 1}}, &effect.GetNode());
    auto& confetti = Effect({.burst = 9, .duration = 0.1f, .clock = Clock::Real, .lifetime = 1});
    RunSeconds(0.5f);
    effect.Stop();
    // Game time stands still, so the smoke does not age, while the confetti runs on real time and
    // dies out.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_FALSE(confetti.IsAlive());

    Time::SetScale(1);
    RunSeconds(0.9f);
    // The parent's own particles lived 0.1 seconds, so only the child's smoke, which may last up
    // to 1, keeps the effect alive. At 1.05 seconds after Stop that is over too.
    EXPECT_TRUE(effect.IsAlive());
    RunSeconds(0.15f);
    EXPECT_FALSE(effect.IsAlive());

    effect.Play();
    RunFrames(3);
    EXPECT_GT(smoke.ParticleCount(), 0);
    effect.SetActive(false);
    EXPECT_FALSE(smoke.IsAlive());
    effect.SetActive(true);
    EXPECT_TRUE(smoke.IsEmitting());
}

struct HitLog : Component {
    void OnParticleCollision(Node& other) override {
        names.push_back(other.Name());
        if (onHit) onHit();
    }

    std::vector<std::string> names;
    std::function<void()> onHit;
};

TEST_F(ParticleTest, CollidingParticlesHitOnceWithNothingDrawnEvenInALongFrame) {
    const auto target = [](const char* name, float y, int layer) -> HitLog& {
        Node& node = Node::Create(name);
        node.SetPosition({0, y});
        node.SetLayer(layer);
        node.Add<CircleCollider>(0.3f, Collider::Trigger);
        return node.Add<HitLog>();
    };
    target("Other layer", -2, 1);
    const HitLog& hero = target("Hero", -4, 2);
    target("Sheltered", -6, 2);
    // Each tick moves a particle 3 units, far more than a target's width of 0.6, so its whole path
    // has to be tested. It ends at its first hit, which spares the target behind the hero, and it
    // passes the one on layer 1.
    auto& rain = Effect({.burst = 3, .lifetime = 1, .speed = 10, .direction = -90, .spread = 0, .collidesWith = 2});
    auto& damager = rain.GetNode().Add<HitLog>();
    for (int frame = 0; frame < 4; ++frame) GetWorld().Tick(0.3f);
    EXPECT_THAT(damager.names, testing::ElementsAre("Hero", "Hero", "Hero"));
    EXPECT_THAT(hero.names, testing::ElementsAre("Effect", "Effect", "Effect"));

    // Switching the effect off inside the first callback must drop the other two particles, so the
    // three earlier names grow by just one.
    damager.onHit = [&] { rain.SetActive(false); };
    rain.Restart();
    RunSeconds(1);
    EXPECT_EQ(damager.names.size(), 4u);
}

}  // namespace
