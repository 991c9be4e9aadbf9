#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "rules/field/state/run_state.h"

class EnemyController;
class GameCameraController;
class HeroController;
class HeroForcedIllusionController;
class Node;
class Object;
class RunScene;

// What combat and enemies need of the run in play, and no more: its scene, the hero in control and the party, the
// identity of a hit, the run's flags, what enemies attack, the containers that their shots and effects live under,
// the run's speed, and the camera with its shake. The run (src/run/core/run_field.cpp) answers, so the run can change
// without touching the code that fights in it.
namespace RunField {

// A run manager exists; none outside a run and before the first one.
bool HasRun();
// The hero in control; none outside a run.
HeroController* Hero();
// The hero that an attack aimed at any hero of the party picks: the hero in control; none outside a run.
HeroController* RandomHero();
// The party of the run, the hero in control among them.
const std::vector<Ref<HeroController>>& Party();
// Hands control to another hero of the party; false, changing nothing, for a dead hero, one outside the party or the
// one in play.
bool SwitchHero(HeroController& hero);

// The run's scene, found again once the one found before is gone; none before it opens.
RunScene* Scene();
// The state of the run, which outlives scenes: made on first request.
RunState& State();
// A PvP run is under way.
bool IsPvP();
// A copy of the enemy's row, or none; its skins, empty for an enemy without; and the speed that enemies' shots fly at.
Shared<ZombieModel> EnemyData(const std::string& nameCode);
EnemySkinLists EnemySkinNames(const std::string& nameCode);
float EnemyBulletSpeed();

// A new identity for one hit: a target takes each identity once. Identities start at 1.
int NewHitID();
// No ordinary enemy damage number shows before this engine time.
float NextDamageNumberTime();
void SetNextDamageNumberTime(float time);

// The run's flags.
bool IsPaused();
bool IsOnGame();
bool CanSpawnEnemies();
bool IsPerkPopupShowing();
bool IsDefenseFallen();
// Defended targets lose hit points while the hero stands still.
bool IsDefenseIdleHPLoss();

// What enemies attack: the run picks the enemy's target again; decoys and the callbacks that make every enemy pick
// again, each callback going with its owner.
void ChangeTargetAttack(EnemyController& enemy);
void AddHeroForcedIllusion(HeroForcedIllusionController& illusion);
void RemoveHeroForcedIllusion(HeroForcedIllusionController& illusion);
void AddChangeTargetNotify(const Object& owner, Action<> callback);
void RemoveChangeTargetNotify(const Object& owner);
void NotifyChangeEnemiesTarget();

// The containers, made on first request, that enemies, their shots and their effects live under.
Node& Enemies();
Node& EnemyBullets();
Node& EnemyEffects();

// The run's camera: the one the run has found, or looked for when it has none yet (none without a run); whether a
// point is in its view; the point it looks at, the origin without a camera; and the width it shows.
GameCameraController* Camera();
GameCameraController* FindCamera();
bool IsPointInsideCamera(Vec2 position);
Vec2 PointInsideCamera();
float CameraWidth();
void SetCameraWidth(float width);

// Slow motion, and the device's and the camera's shake: the camera shakes unless it already is, and `force` shakes
// even when the player has switched shaking off.
void DoSlowMotionStart();
void DoSlowMotionEnd();
void VibrateDevice();
void ShakeCamera(float intensity, int shakes, float speed, bool force);
void ShakeCameraSmall();

}  // namespace RunField
