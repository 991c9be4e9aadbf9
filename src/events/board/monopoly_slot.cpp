/*
 * Draws one board slot from a stored model and answers a tap on it with a tooltip. SetSlot keeps a
 * copy of the model, so a language change can repeat the whole drawing without asking the board
 * again. The component listens for language changes only between OnEnable and OnDisable, and
 * OnEnable redraws at once to catch a change made while it was off.
 */
#include "events/board/monopoly_slot.h"

#include "data/rewards/item_reward_data_config.h"
#include "data/rewards/offer_data.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "events/shared/event_amount_text.h"
#include "foundation/events/game_event.h"
#include "foundation/loaders/images.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/text/language_utils.h"
#include "rewards/icons/item_reward.h"
#include "rewards/icons/popup_tooltip_item_reward.h"

namespace {

// SetSlotBackground indexes this list by the numeric value of MonopolySlotType, so the order here
// must follow the enum, and a new kind needs its own entry.
constexpr const char* kBackgrounds[] = {
    "Images/MiniEvent/Monopoly/slot_normal", "Images/MiniEvent/Monopoly/slot_start",
    "Images/MiniEvent/Monopoly/slot_reward", "Images/MiniEvent/Monopoly/slot_special",
    "Images/MiniEvent/Monopoly/slot_lucky",  "Images/MiniEvent/Monopoly/slot_jackpot"};

bool IsNamed(MonopolySlotType type) {
    return type == MonopolySlotType::Start || type == MonopolySlotType::Special || type == MonopolySlotType::Lucky ||
           type == MonopolySlotType::Jackpot;
}

}  // namespace

void MonopolySlot::SetSlot(const MonopolySlotModel& slot) {
    model = slot;
    slotNumber = slot.slotNumber;
    slotType = slot.slotType;
    GetNode().SetName("Slot" + std::to_string(slotNumber));
    SetSlotBackground(slotType);
    const bool showIcon = slotType == MonopolySlotType::Reward && slot.icon;
    itemReward->GetNode().SetActive(showIcon);
    if (showIcon) {
        itemReward->SetData(*slot.icon);
        // Amounts from 1000 up are rewritten in the short form; 999 stays as SetData left it.
        if (itemReward->txtCount && itemReward->data.count >= 1000)
            itemReward->txtCount->SetText(EventAmountText::Short(itemReward->data.count));
    }
    txtSlotName->SetText(
        IsNamed(slotType) ? LanguageUtils::GetLocalizeShort(EnumName(slotType), LanguageCategory::MiniEvent) : "");
    txtSlotName->GetNode().SetActive(IsNamed(slotType));
}

// The board is laid out once, so a slot draws itself again for a language chosen since: its name and its amount.
void MonopolySlot::OnEnable() {
    MessageBus::AddReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE, &MonopolySlot::OnLocalizeChange);
    OnLocalizeChange();
}

void MonopolySlot::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE);
}

void MonopolySlot::OnLocalizeChange() {
    // Until the first SetSlot the type is None and there is nothing to draw. The member is passed
    // to SetSlot by reference, so the copy made there is a self-assignment.
    if (slotType != MonopolySlotType::None) SetSlot(model);
}

void MonopolySlot::SetSlotBackground(MonopolySlotType type) {
    imgSlotImage->SetSprite(Sprite::Load(kBackgrounds[static_cast<int>(type)]));
}

void MonopolySlot::UpdateUI() {
    SetSlotBackground(slotType);
}

void MonopolySlot::OnClickSlot() {
    // Reward slots have no tooltip here and a jackpot lists its offer. The kinds left over build
    // their text key from the enum name, as "desc_monopoly_slot_Lucky".
    if (slotType == MonopolySlotType::None || slotType == MonopolySlotType::Reward) return;
    if (slotType == MonopolySlotType::Jackpot)
        return PopupTooltipItemReward::getInstance().ShowInfo(model.monopolySlotOfferData, GetNode());
    PopupTooltip::getInstance().ShowInfo(
        LanguageUtils::GetLocalizeShort("desc_monopoly_slot_" + EnumName(slotType), LanguageCategory::MiniEvent),
        GetNode());
}
