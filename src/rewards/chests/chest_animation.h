#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/enums/item_rarity.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Rig;
class TrackEntry;

// A chest as one rig: idle while it waits (in a reward icon, a shop tile), opening when a reward is revealed. It tells
// its owner when the opening reaches the moment at which the items come out.
class ChestAnimation : public Component {
public:
    Ref<Rig> skelGraphic;
    // The rig event that lets the items out.
    std::string eventName = "item";
    Action<> OnAnimEvent;
    std::optional<std::string> m_ChestType = "ChestWood";

    void OnCreate() override;

    // The type of a loot table's chest: "ChestGold" for the gold and special tables, as the shop draws them,
    // "ChestSilver" for any other.
    static std::string TypeOfBox(std::string_view boxId);

    // Loops the idle of the type: "ChestGold" has its own, any other type (none included) the plain one.
    void ShowAnim(std::optional<std::string> chestType);
    // Plays the opening of the type once: "ChestGold", "craft", or the plain one for any other.
    void ShowOpenAnim(std::optional<std::string> chestType, ItemRarity rarity = ItemRarity::Common);
    // Keeps the colour.
    void ChangeAlpha(float alpha);

private:
    void OnRigEvent(const TrackEntry& entry, std::string_view event);
};
