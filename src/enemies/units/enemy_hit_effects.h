#pragma once

// The marks a hit leaves on an enemy, each of which plays once as its pooled copy is switched on. Nothing of it shows
// once its emission and the longest life of a particle are over, and its copy goes back to its pool then, a few frames
// later, so that a crowd under fire keeps few of them out.
namespace HitEffects {

inline constexpr float kEmission = 0.1f;
inline constexpr float kBloodParticleLife = 0.45f;
inline constexpr float kInstaKillParticleLife = 0.6f;
inline constexpr float kSparkLife = 0.4f;
// For the frame that emission waits for, and more.
inline constexpr float kAfterLast = 0.1f;

inline constexpr float kBloodLife = kEmission + kBloodParticleLife + kAfterLast;
inline constexpr float kInstaKillLife = kEmission + kInstaKillParticleLife + kAfterLast;

}  // namespace HitEffects
