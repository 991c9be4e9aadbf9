/*
 * Gives each component a mask of the kinds the field reader filters by, running the casts once for
 * each concrete class and answering from a map afterwards.
 */
#include "playtest/autoplay/kinds.h"

#include "enemies/hazards/e_fence.h"
#include "enemies/hazards/platforms.h"
#include "enemies/hazards/shootable_object_controller.h"
#include "enemies/traps/beam_trap.h"
#include "engine/physics/collider.h"

namespace {

template <class T>
uint16_t KindIf(const Component& component, ComponentKind kind) {
    return dynamic_cast<const T*>(&component) ? kind : 0;
}

}  // namespace

uint16_t ComponentKinds::Of(const Component& component) {
    // typeid on the reference names the object's concrete class, so a subclass gets its own entry.
    // A class of no kind is stored as 0 and is not cast again either.
    const auto [known, fresh] = m_OfClass.try_emplace(&typeid(component), 0);
    if (fresh) {
        known->second = KindIf<ChasmController>(component, kChasm) | KindIf<BeamTrap>(component, kBeam) |
                        KindIf<ShootableObjectController>(component, kShootable) |
                        KindIf<DestructBlock>(component, kBlock) | KindIf<ReflexPlane>(component, kPlane) |
                        KindIf<Collider>(component, kCollider) | KindIf<E_Fence>(component, kFence) |
                        KindIf<MapObjectEnemy>(component, kMapObject);
    }
    return known->second;
}
