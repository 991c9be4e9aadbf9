#include "enemies/waves/scene_triggers.h"

#include "combat/hero/hero_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"

namespace {

constexpr int kJawTrack = 3;

}  // namespace

void JawsSpawn::OnStart() {
    if (m_JawObject) m_JawSkeleton = m_JawObject->Get<Rig>();
}

void JawsSpawn::StartAction() {
    Invoke("StartAnim", 0.01f, [this] { StartAnim(); });
}

void JawsSpawn::StartAnim() {
    if (!m_JawSkeleton) return;
    m_JawSkeleton->ClearTrack(kJawTrack);
    m_JawSkeleton->Set(kJawTrack, "action");
}

void RespawnPoint::OnCreate() {
    GetNode().SetLayer(Layers::HeroWall);
}

// Only a trigger of the hero's counts: its zone sensor, never its solid body or a decoy, which carries no hero.
void RespawnPoint::OnTriggerEnter(Collider& other) {
    if (!other.IsTrigger() || !other.HasTag(GameTag::HERO)) return;
    if (const Ref<HeroController> hero = other.GetNode().GetInParents<HeroController>())
        hero->SetRespawnPos(GetNode().Position(), true);
}
