/*
 * Shows one possible pick of a select chest as a tile with the reward's icon, a check mark and a
 * lock. The owner calls SetItem to fill it and SetStatus to choose its look, and gets taps through
 * m_OnClick with the tile itself as argument. The tile doesn't change its own status on a tap.
 */
#include "rewards/chests/item_equipment_select.h"

#include "engine/ui/ui_group.h"
#include "foundation/kit/kit.h"
#include "rewards/icons/item_reward.h"

void ItemEquipmentSelect::SetItem(const ItemRewardDataConfig& pick) {
    m_ItemRewardData = pick;
    m_Icon->SetData(pick);
    GetNode().SetName("Pick" + pick.e_name_code);
}

void ItemEquipmentSelect::SetStatus(ItemEquipmentSelectStatus status) {
    m_Status = status;
    m_Check->SetActive(status == ItemEquipmentSelectStatus::OnSelect);
    m_Lock->SetActive(status == ItemEquipmentSelectStatus::OnLock);
    m_Group->SetAlpha(status == ItemEquipmentSelectStatus::OnLock ? 0.55f : 1);
}

// The status isn't looked at, so a tile in OnLock still reports its tap; that is how the choice
// can move straight from one tile to another.
void ItemEquipmentSelect::Click() {
    if (m_OnClick) m_OnClick(*this);
}

namespace {

using namespace kit;

void BuildItemEquipmentSelect(ItemEquipmentSelect& pick) {
    Compose(
        pick,
        View("ItemEquipmentSelect")
            .Size(104)
            .OnTap(pick, &ItemEquipmentSelect::Click)
            .Add(
                View("Face")
                    .Cover()
                    .With<UiGroup>()
                    .Into(pick.m_Group)
                    .Add(Instance(ItemReward::kTemplate).Cover().Into(pick.m_Icon)),
                Icon(icons::kLock, 40).Named("Lock").Over(Anchor::Center).Hidden().Into(pick.m_Lock),
                Icon(icons::kCheck, 44).Named("Check").Over(Anchor::TopRight, {-12, -12}).Hidden().Into(pick.m_Check)));
    // The pick's own tap wins over the icon's.
    pick.m_Icon->GetNode().Require<UiButton>().SetEnabled(false);
}
GV_TEMPLATE(ItemEquipmentSelect::kTemplate, BuildItemEquipmentSelect);

}  // namespace
