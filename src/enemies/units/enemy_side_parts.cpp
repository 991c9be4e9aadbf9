/*
 * Fits hats to their figures, turns blood splashes, and compares enemies by one key.
 */
#include "enemies/units/enemy_side_parts.h"

#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"

void ZombieHat::FitToFigure() {
    if (!m_hat_anim) m_hat_anim = GetNode().Get<PaintedRenderer>();
    const Node* parent = GetNode().Parent();
    const Ref<Rig> figure = parent ? parent->GetInParents<Rig>() : Ref<Rig>();
    if (!figure) return GetNode().Destroy();
    if (m_hat_anim) m_hat_anim->SetSortingOrder(figure->GetSortingOrder());
}

void ZombieBloodHit::SetDirect(MoveDirect direct) {
    m_Direct = direct;
    GetNode().SetLocalScale({static_cast<float>(direct), 1});
}

float ZombieSort::Key(const EnemyController& enemy) const {
    if (m_SortType == ZombieSortType::HP) return enemy.m_HP;
    // Squared distance ranks the same as distance and saves a root. Without a root node it is
    // measured from the origin.
    return m_RootPos ? SqrDistance(enemy.Position(), m_RootPos->Position()) : SqrLength(enemy.Position());
}

int ZombieSort::Compare(const EnemyController& x, const EnemyController& y) const {
    // Decreasing swaps the operands: 30 against 50 gives 20, so x comes after y.
    const float d = m_IsDecrease ? Key(y) - Key(x) : Key(x) - Key(y);
    return d < 0 ? -1 : 1;
}
