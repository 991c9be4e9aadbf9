#pragma once

#include "combat/hero/hero_controller.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/world/move_direct.h"

class EnemyController;
class PaintedRenderer;
class Rig;

// A hat worn over a figure: drawn in the figure's own order, and gone from an enemy that has no figure.
class ZombieHat : public Component {
public:
    void OnEnable() override { FitToFigure(); }
    void OnStart() override { FitToFigure(); }

    Ref<PaintedRenderer> m_hat_anim;  // on the same node unless set

private:
    void FitToFigure();
};

// A blood splash that faces the way it was struck.
class ZombieBloodHit : public Component {
public:
    void SetDirect(MoveDirect direct);
    void OnStart() override { SetDirect(m_Direct); }

    MoveDirect m_Direct = MoveDirect::Right;
};

// Compares enemies by hit points or by distance from a point, rising unless decreasing. Equal keys answer 1 both ways,
// so it is no strict weak order and no sort may be given it.
class ZombieSort {
public:
    ZombieSort(Ref<Node> rootPos, ZombieSortType sortType, bool isDecrease)
        : m_RootPos(std::move(rootPos)), m_IsDecrease(isDecrease), m_SortType(sortType) {}

    int Compare(const EnemyController& x, const EnemyController& y) const;

    Ref<Node> m_RootPos;
    bool m_IsDecrease = false;
    ZombieSortType m_SortType = ZombieSortType::HP;

private:
    float Key(const EnemyController& enemy) const;
};
