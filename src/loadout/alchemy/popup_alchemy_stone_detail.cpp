#include "loadout/alchemy/popup_alchemy_stone_detail.h"

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/enums/item_rarity.h"
#include "data/store/tables.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/alchemy_perks.h"
#include "foundation/util/colors.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/string_utils.h"
#include "loadout/equipment/equipment_perk_item.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rules/equipment/stone_sockets.h"

namespace {

constexpr ItemRarity kPerkRarities[] = {ItemRarity::Common, ItemRarity::UnCommon,  ItemRarity::Rare,
                                        ItemRarity::Epic,   ItemRarity::Legendary, ItemRarity::Mythical};

void SetText(const Ref<UiLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

Task<PopupEquipmentAction> PopupAlchemyStoneDetail::OpenAsync(Shared<AlchemyStoneModel> stone, bool showActions) {
    Completion<PopupEquipmentAction> answer;
    PopupAlchemyStoneDetail& popup = getInstance();
    popup.Show(std::move(stone), showActions, [answer](PopupEquipmentAction action) { answer.Complete(action); }, true);
    // A popup that closed at once (its stone is gone) never answers.
    if (!popup.IsShowing()) answer.Complete(PopupEquipmentAction::None);
    co_return co_await answer.GetTask();
}

void PopupAlchemyStoneDetail::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_SHOP_CLOSE, &PopupAlchemyStoneDetail::OnShopClose);
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_BUY_MORE_GOLD,
                            &PopupAlchemyStoneDetail::OnBuyMoreGold);
}

void PopupAlchemyStoneDetail::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_SHOP_CLOSE);
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_BUY_MORE_GOLD);
}

void PopupAlchemyStoneDetail::Show(Shared<AlchemyStoneModel> stone, bool showActions,
                                   Action<PopupEquipmentAction> callback, bool loadPerks) {
    SingletonPopup::Show();
    _alchemyModel = std::move(stone);
    ActionCallback = std::move(callback);
    if (slotItem) slotItem->SetAlchemyStoneModel(_alchemyModel, true, EquipmentType::armor);

    const Shared<DBPlayerAlchemyStoneItem> row =
        _alchemyModel ? DBHelper::GetDBPlayerAlchemyFromDB(_alchemyModel->m_Uid) : nullptr;
    if (!row) return Hide();
    const AlchemyStoneModel& shown = *_alchemyModel;
    if (m_BtnLayout) m_BtnLayout->SetActive(showActions);
    if (showActions && btnReplace)
        MyUtils::ShowNoticeOnObject(btnReplace, EquipmentUtils::CheckCanEquipAlchemy(shown.m_Uid, shown.m_EquipType));
    if (row->onNew != 0) {
        row->onNew = 0;
        DBHelper::AddNewItem(row);
    }

    const int rarity = shown.m_Rarity;
    const Color colour = GameUtils::GetColorOfQuality(rarity);
    SetText(txtName, LanguageUtils::GetLocalizeShort(shown.m_NameCode, LanguageCategory::Alchemy));
    SetText(txtRarity,
            LanguageUtils::GetLocalizeShort(EnumName(static_cast<ItemRarity>(rarity)), LanguageCategory::ItemRarity));
    if (txtRarity) {
        txtRarity->SetColor(colour);
        txtRarity->SetOutlineColor(rarity > 9 ? Color::Hex(0xffc83d) : Color::Hex(0x23182e));
    }
    const bool attack = shown.m_EquipType == EquipmentType::atk_alchemy_stone;
    SetText(txtType, attack ? LanguageUtils::GetLocalizeString("offensive", "Offensive", LanguageCategory::Alchemy)
                            : LanguageUtils::GetLocalizeString("defensive", "Defensive", LanguageCategory::Alchemy));
    if (TitleBg) TitleBg->SetSprite(Sprite::Load(GetTitleBgByRarity(rarity)));
    if (imgIconType)
        imgIconType->SetSprite(
            Sprite::Load("Images/Equipment/Icon/ic_" + StringUtils::ToLower(EnumName(shown.m_EquipType))));
    if (imgIconTypeBG) imgIconTypeBG->SetColor(colour);
    SetText(txtMainStat, fmt::format("{}", GameUtils::GetMainAlchemyStats(shown)));
    if (slotItem) slotItem->ShowNewNotice(false);
    if (loadPerks) ShowStat();
}

void PopupAlchemyStoneDetail::ShowStat() {
    for (const Ref<EquipmentPerkItem>& line : prefab_ItemPerk)
        if (line) line->SetActive(false);
    if (!_alchemyModel) return;
    const AlchemyStoneModel& stone = *_alchemyModel;
    size_t next = 0;
    for (const ItemRarity step : kPerkRarities) {
        const Shared<EquipmentPerkModel> perk =
            stone.m_ListPerks ? stone.m_ListPerks->GetEquipmentPerkModelByRarity(step) : nullptr;
        if (!perk || perk->namecode.empty() || next >= prefab_ItemPerk.size()) continue;
        const Ref<EquipmentPerkItem>& line = prefab_ItemPerk[next++];
        if (!line) continue;
        line->SetActive(true);
        line->SetEquipmentPerk(*perk, step, stone.m_Rarity >= static_cast<int>(step));
    }
    if (iconStat)
        iconStat->SetSprite(Sprite::Load(stone.m_EquipType == EquipmentType::atk_alchemy_stone ? "Images/UI/icon_atk"
                                                                                               : "Images/UI/icon_hp"));
}

void PopupAlchemyStoneDetail::Hide() {
    SingletonPopup::Hide();
}

void PopupAlchemyStoneDetail::Reply(PopupEquipmentAction action) {
    // The answer belongs to this showing only; the popup goes, so the next opening is a new one.
    const Action<PopupEquipmentAction> callback = std::exchange(ActionCallback, {});
    RemovePopup();
    CallIfSet(callback, action);
}
