#include "events/board/monopoly_slot.h"

#include "data/rewards/offer_data.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "rewards/icons/item_reward.h"
#include "rewards/icons/popup_tooltip_item_reward.h"
#include "rewards/reveal/offer_mgr.h"

namespace {

constexpr const char* kBackgrounds[] = {
    "Images/MiniEvent/Monopoly/slot_normal", "Images/MiniEvent/Monopoly/slot_start",
    "Images/MiniEvent/Monopoly/slot_reward", "Images/MiniEvent/Monopoly/slot_special",
    "Images/MiniEvent/Monopoly/slot_lucky",  "Images/MiniEvent/Monopoly/slot_jackpot"};

// A slot is too narrow for "3000": from a thousand up its amount reads "3K", "2.5K" or "20K", rounded down so that
// a slot never shows more than it pays.
std::string ShortAmount(int amount) {
    if (amount < 1000) return std::to_string(amount);
    const bool millions = amount >= 1'000'000;
    const int tenths = amount / (millions ? 100'000 : 100);
    std::string text = std::to_string(tenths / 10);
    if (tenths < 100 && tenths % 10 != 0)
        text += std::string(LocaleFormat::DecimalMark()) + std::to_string(tenths % 10);
    return text + (millions ? "M" : "K");
}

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
    const bool showIcon = slotType != MonopolySlotType::Start && slotType != MonopolySlotType::Special &&
                          slot.monopolySlotOfferData && slot.monopolySlotOfferData->CountItems() > 0;
    itemReward->GetNode().SetActive(showIcon);
    if (showIcon) {
        OfferMgr::ShowOneItem(slot.monopolySlotOfferData, itemReward);
        if (itemReward->txtCount && itemReward->data.count >= 1000)
            itemReward->txtCount->SetText(ShortAmount(itemReward->data.count));
    }
    txtSlotName->SetText(
        IsNamed(slotType) ? LanguageUtils::GetLocalizeShort(EnumName(slotType), LanguageCategory::MiniEvent) : "");
    txtSlotName->GetNode().SetActive(IsNamed(slotType));
}

void MonopolySlot::SetSlotBackground(MonopolySlotType type) {
    imgSlotImage->SetSprite(Sprite::Load(kBackgrounds[static_cast<int>(type)]));
}

void MonopolySlot::UpdateUI() {
    SetSlotBackground(slotType);
}

void MonopolySlot::OnClickSlot() {
    if (slotType == MonopolySlotType::None || slotType == MonopolySlotType::Reward) return;
    if (slotType == MonopolySlotType::Jackpot)
        return PopupTooltipItemReward::getInstance().ShowInfo(model.monopolySlotOfferData, GetNode());
    PopupTooltip::getInstance().ShowInfo(
        LanguageUtils::GetLocalizeShort("desc_monopoly_slot_" + EnumName(slotType), LanguageCategory::MiniEvent),
        GetNode());
}
