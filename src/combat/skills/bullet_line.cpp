/*
 * Stretches a pooled line from its own position to a point `length` away along x, and returns its
 * node to the pool when its lifetime ends.
 */
#include "combat/skills/bullet_line.h"

#include "combat/effects/lines.h"
#include "engine/scene/pool.h"

Ref<BulletLine> BulletLine::Spawn(const Prefab<BulletLine>& prefab, Vec2 position, MoveDirect direct) {
    const Ref<BulletLine> line = prefab.Spawn(position);
    if (line) line->CastLine(direct);
    return line;
}

void BulletLine::CastLine(MoveDirect direct) {
    m_FireDirect = direct;
    UpdateLine();
    Invoke("Disappear", kLifeTime, [this] { Disappear(); });
}

void BulletLine::UpdateLine() {
    if (!m_LineController) return;
    if (m_LineController->m_PointStart) m_LineController->m_PointStart->SetPosition(Position());
    if (m_LineController->m_PointEnd) {
        // The enum's number multiplies the length, so renumbering MoveDirect would move the end
        // point.
        m_LineController->m_PointEnd->SetPosition(Position() + Vec2{length * static_cast<float>(m_FireDirect), 0});
    }
}

void BulletLine::Disappear() {
    Pool::Despawn(GetNode());
}
