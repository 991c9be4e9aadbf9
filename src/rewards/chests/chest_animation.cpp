/*
 * Turns a chest type into the name of a rig animation and passes one chosen rig event on to the
 * owner. ShowAnim loops an idle and ShowOpenAnim plays an opening once, both on track 0, so the
 * opening takes the idle's place.
 */
#include "rewards/chests/chest_animation.h"

#include "engine/animation/rig.h"

void ChestAnimation::OnCreate() {
    // The rig has to be set by now; one assigned later is not subscribed here, and its opening
    // would not reach OnAnimEvent.
    if (skelGraphic) skelGraphic->m_OnEvent.Add(this, &ChestAnimation::OnRigEvent);
}

std::string ChestAnimation::TypeOfBox(std::string_view boxId) {
    // Matches part of the name, with case: "ShopGold1" gives "ChestGold", while "gold" gives
    // "ChestSilver".
    const bool gold = boxId.find("Gold") != std::string_view::npos || boxId.find("Special") != std::string_view::npos;
    return gold ? "ChestGold" : "ChestSilver";
}

void ChestAnimation::ShowAnim(std::optional<std::string> chestType) {
    // Compared before the move below, which leaves the parameter without a dependable value.
    const bool gold = chestType == "ChestGold";
    m_ChestType = std::move(chestType);
    if (skelGraphic) skelGraphic->Set(0, gold ? "idle_chest_2" : "idle_chest_1", true);
}

void ChestAnimation::ShowOpenAnim(std::optional<std::string> chestType, ItemRarity /*rarity*/) {
    const char* open = chestType == "ChestGold" ? "open_chest_2" : chestType == "craft" ? "open_craft" : "open_chest_1";
    if (skelGraphic) skelGraphic->Set(0, open, false);
}

void ChestAnimation::ChangeAlpha(float alpha) {
    if (skelGraphic) skelGraphic->SetAlpha(alpha);
}

void ChestAnimation::OnRigEvent(const TrackEntry& /*entry*/, std::string_view event) {
    // The name is compared when the event fires, so a new eventName takes effect without
    // subscribing again.
    if (event == eventName && OnAnimEvent) OnAnimEvent();
}
