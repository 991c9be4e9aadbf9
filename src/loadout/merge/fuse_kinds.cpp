/*
 * Gives the shared merge code one pair of calls, Draw and OnTap, and passes them on to the
 * differently named members of the gear slot and the stone slot.
 */
#include "loadout/merge/fuse_kinds.h"

#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"

// The badges are set after the model, so these calls have the last word on them.
void FuseKind<EquipmentModel>::Draw(Slot& slot, const Shared<EquipmentModel>& item, bool loadAsync) {
    slot.SetEquipmentModel(item, loadAsync);
    slot.ShowCanEquip(false);
    slot.ShowPowerUp(false, true, false);
    slot.ShowNewNotice(false);
}

void FuseKind<EquipmentModel>::OnTap(Slot& slot, Action<const Shared<EquipmentModel>&> tap) {
    slot.ActionClickEquipment = std::move(tap);
}

void FuseKind<AlchemyStoneModel>::Draw(Slot& slot, const Shared<AlchemyStoneModel>& stone, bool loadAsync) {
    // The type passed is armor for every stone, whichever stone it is.
    slot.SetAlchemyStoneModel(stone, loadAsync, EquipmentType::armor);
    slot.ShowCanEquip(false);
    slot.ShowPowerUp(false, true, false);
    slot.ShowNewNotice(false);
}

void FuseKind<AlchemyStoneModel>::OnTap(Slot& slot, Action<const Shared<AlchemyStoneModel>&> tap) {
    slot.ActionClickAlchemyStone = std::move(tap);
}
