#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace {

using ParticleTest = EngineTest;

ParticleSystem& Effect(ParticleSettings settings, Node* parent = nullptr) {
    return Node::Create("Effect", parent).Add<ParticleSystem>(std::move(settings));
}

TEST_F(ParticleTest, EmitsItsBurstsAndRateEachRoundWithoutTouchingTheRulesChance) {
    const RandomStream before = Random::Rules();
    auto& once = Effect({.burst = 5, .laterBursts = {{0.5f, 100}}, .rate = 10, .lifetime = 9});
    auto& looping = Effect({.burst = 5, .duration = 0.4f, .loop = true, .lifetime = 9});
    RunSeconds(0.25f);
    EXPECT_EQ(once.ParticleCount(), 5 + 3);
    RunSeconds(1.25f);
    EXPECT_NEAR(once.ParticleCount(), 115, 1);
    EXPECT_FALSE(once.IsEmitting());
    EXPECT_EQ(looping.ParticleCount(), 20);
    EXPECT_EQ(Random::Rules().Next(), RandomStream(before).Next());
}

TEST_F(ParticleTest, LivesUntilItsLastLayerHasFadedOnItsOwnClock) {
    auto& effect = Effect({.rate = 60, .loop = true, .lifetime = 0.1f});
    auto& smoke = Effect({.rate = 60, .loop = true, .lifetime = {0.2f, 1}}, &effect.GetNode());
    auto& confetti = Effect({.burst = 9, .duration = 0.1f, .clock = Clock::Real, .lifetime = 1});
    RunSeconds(0.5f);
    effect.Stop();
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_FALSE(confetti.IsAlive());

    Time::SetScale(1);
    RunSeconds(0.9f);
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

}  // namespace
