#pragma once

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"

// Carries out what the player decides about a socketed stone: a tap opens its detail, whose answer takes it out of
// its socket or opens the list of stones to put there instead; each change is told to the stone screens.
class AlchemyHelper : public Component {
public:
    // Starts the flow and does not wait for it.
    void ClickAlchemyItem(const Shared<AlchemyStoneModel>& stone, AlchemySlotType slot, bool isEquipped);
    void DoUnEquip(const AlchemyStoneModel& stone);
    void DoReplace(const Shared<AlchemyStoneModel>& stone, AlchemySlotType slot);
    void DoEquip(const AlchemyStoneModel& stone, AlchemySlotType slot);

private:
    Task<> Flow(Shared<AlchemyStoneModel> stone, AlchemySlotType slot, bool isEquipped);
};
