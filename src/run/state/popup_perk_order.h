#pragma once

// The popups that stop a run and wait for the player.
enum class PopupPerkType { None, PerkStart, PerkLevelUp, PerkChest, PerkGoldChest, PerkInstant };

// What the wheel needs to know of the chest that spins it.
struct ChestOrderData {
    int is_from_boss = 0;
    int chest_number = 0;
};

// A popup that is waiting for its turn.
struct PopupPerkOrderData {
    PopupPerkType type = PopupPerkType::None;
    ChestOrderData data;
};
