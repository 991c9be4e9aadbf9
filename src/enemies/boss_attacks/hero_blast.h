#pragma once

class Collider;
class EnemyController;

// Hurts the heroes whose hit boxes lie in `area`, at most `most` of them, each by the owner's ranged damage as a
// bullet.
void BlastHeroes(EnemyController& owner, const Collider& area, int most);
