/*
 * Builds the two rig stages, the chest and the burst, through one helper, so both use the same
 * scale rule and the same clock.
 */
#include "rewards/chests/chest_views.h"

#include "engine/animation/rig.h"
#include "rewards/chests/chest_animation.h"

using namespace kit;

namespace ChestViews {
namespace {

// The chest's drawing is 128 units across, its feet at the bottom.
Rig& AddRig(Node& showcase, std::string_view path, std::string_view animation) {
    Rig& rig = showcase.Child(0).AddChild("Rig").Add<Rig>(path, animation);
    rig.m_Clock = Clock::Real;
    return rig;
}

}  // namespace

// Dividing by 1.28 fits the 128-unit drawing to the stage: a size of 256 gives 200, which is 100
// times 256 / 128. The chest is captured by reference and must still exist when the view is built.
View Chest(ChestAnimation& chest, float size) {
    return Showcase({size, size}, size / 1.28f, 0).Named("Chest").Do([&chest](Node& showcase) {
        chest.skelGraphic = AddRig(showcase, "rewards/chest", "idle_chest_1");
    });
}

View Burst(Ref<Rig>& effect, float size) {
    return Showcase({size, size}, size / 1.28f, size / 2).Named("Burst").Do([&effect](Node& showcase) {
        Rig& rig = AddRig(showcase, "rewards/chest_burst", "");
        // The burst starts switched off, so whoever holds the Ref has to activate its node to show
        // it.
        rig.GetNode().SetActive(false);
        effect = rig;
    });
}

}  // namespace ChestViews
