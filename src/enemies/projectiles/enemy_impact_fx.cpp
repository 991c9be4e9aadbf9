/*
 * Grows the splash from 0.6 to 1.15 while its alpha falls to 0, resetting both on enable for
 * pooled reuse, and kills the sequence on disable so no late callback despawns it again.
 */
#include "enemies/projectiles/enemy_impact_fx.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/tween/tweens.h"

void EnemyImpactFX::OnEnable() {
    if (!m_Sprite) return;
    Node& node = GetNode();
    node.SetLocalScale(0.6f);
    m_Sprite->SetAlpha(1);
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(node, 1.15f, m_Duration).SetEase(Ease::OutQuad))
        .Join(Tweens::Fade(*m_Sprite, 0, m_Duration).SetEase(Ease::InQuad))
        .AppendCallback([this] { Pool::Despawn(GetNode()); });
}

void EnemyImpactFX::OnDisable() {
    Tweens::Kill(*this);
}
