#include "loadout/equipment/popup_equipment_detail.h"

#include "analytics/tk_game_log.h"
#include "backend/errors/error_mgr.h"
#include "backend/helper/gear.h"
#include "data/catalogue/equipment/db_equipment_upgrade.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/error_code.h"
#include "data/save/game_data.h"
#include "data/store/tables.h"
#include "engine/animation/rig.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "events/mini/mini_event_utils.h"
#include "events/season/season_event_utils.h"
#include "foundation/events/game_event.h"
#include "foundation/popups/toast.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/number_format.h"
#include "foundation/util/colors.h"
#include "home/topup/popup_not_enough_resource.h"
#include "loadout/equipment/equipment_perk_item.h"
#include "loadout/upgrade/upgrade_flow.h"
#include "progression/challenge/challenge_7days_util.h"
#include "progression/quests/daily_quest_utils.h"
#include "rewards/slots/basic_slot_item.h"
#include "rules/equipment/upgrade_requirement.h"

namespace {

constexpr float kToastSeconds = 1;
constexpr ItemRarity kPerkRarities[] = {ItemRarity::Common, ItemRarity::UnCommon,  ItemRarity::Rare,
                                        ItemRarity::Epic,   ItemRarity::Legendary, ItemRarity::Mythical};

void SetText(const Ref<UiLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// "12/40", the part that is short in red.
std::string HaveOfNeed(const std::string& have, const std::string& need, bool short_) {
    return (short_ ? "<color=red>" + have + "</color>" : have) + "/" + need;
}

}  // namespace

Task<PopupEquipmentAction> PopupEquipmentDetail::OpenAsync(Shared<EquipmentModel> item, bool isEquipped) {
    Completion<PopupEquipmentAction> answer;
    PopupEquipmentDetail& popup = getInstance();
    popup.Show(std::move(item), isEquipped, [answer](PopupEquipmentAction action) { answer.Complete(action); }, true);
    // A popup that closed at once (its item is gone) never answers.
    if (!popup.IsShowing()) answer.Complete(PopupEquipmentAction::None);
    co_return co_await answer.GetTask();
}

void PopupEquipmentDetail::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_SHOP_CLOSE, &PopupEquipmentDetail::OnShopClose);
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_BUY_MORE_GOLD, &PopupEquipmentDetail::OnBuyMoreGold);
}

void PopupEquipmentDetail::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_SHOP_CLOSE);
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_BUY_MORE_GOLD);
}

void PopupEquipmentDetail::Show(Shared<EquipmentModel> item, bool isEquipped, Action<PopupEquipmentAction> callback,
                                bool fullRedraw) {
    SingletonPopup::Show();
    _equipmentModel = std::move(item);
    _isEquipped = isEquipped;
    SetShown(btnEquip, !isEquipped);
    SetShown(btnUnEquip, isEquipped);
    ActionCallback = std::move(callback);
    if (slotItem) slotItem->SetEquipmentModel(_equipmentModel, true);

    const Shared<DBPlayerEquipmentItem> row =
        _equipmentModel ? DBHelper::GetDBPlayerEquipmentFromDB(_equipmentModel->m_Uid) : nullptr;
    if (!row) return Hide();
    if (row->onNew != 0) {
        row->onNew = 0;
        DBHelper::AddNewItem(row);
    }

    EquipmentModel& shown = *_equipmentModel;
    const int rarity = shown.m_Rarity;
    SetText(txtName, LanguageUtils::GetLocalizeShort(shown.m_NameCode, LanguageCategory::Equipment));
    SetText(txtRarity,
            LanguageUtils::GetLocalizeShort(EnumName(static_cast<ItemRarity>(rarity)), LanguageCategory::ItemRarity));
    if (txtRarity) {
        txtRarity->SetColor(GameUtils::GetColorOfQuality(rarity));
        txtRarity->SetOutlineColor(rarity > 9 ? Color::Hex(0xffc83d) : Color::Hex(0x23182e));
    }
    if (TitleBg) TitleBg->SetSprite(Sprite::Load(GetTitleBgByRarity(rarity)));
    const int maxLevel = EquipmentUtils::GetEquipmentMaxLevel(shown);
    SetText(txtLevel, LanguageUtils::GetLocalizeString("level", "Level", LanguageCategory::Hero) + ": " +
                          std::to_string(shown.m_Level) + "/" + std::to_string(maxLevel));
    if (slotItem) slotItem->ShowNewNotice(false);
    SetText(txtDesc, LanguageUtils::GetLocalizeShort(shown.m_NameCode + "_desc", LanguageCategory::Equipment));
    SetText(txtMainStat, std::to_string(static_cast<int>(shown.CalcMainStat())));
    SetUpgradeValue();
    if (fullRedraw) ShowStat();

    const bool atMax = shown.m_Level >= maxLevel;
    SetShown(m_LbIsMaxLevel ? Ref<Node>(m_LbIsMaxLevel->GetNode()) : Ref<Node>(), atMax);
    SetShown(m_GOPriceGold, !atMax);
    SetShown(m_GOPriceMaterial, !atMax);
    if (atMax) SetShown(m_GOPriceRuby, false);
    const bool freeAd = upgradeCheck && upgradeCheck->can_free_ad_upgrade;
    if (!freeAd) SetShown(btnUpgrade, !atMax);
    SetShown(btnMaxlevel, !atMax);
}

void PopupEquipmentDetail::Hide() {
    SingletonPopup::Hide();
}

std::string PopupEquipmentDetail::GetTitleBgByRarity(int rarity) {
    if (rarity == 1) return "Images/UI/Header_Green";
    if (rarity == 2) return "Images/UI/Header_Blue";
    if (rarity >= 3 && rarity <= 5) return "Images/UI/Header_Purple";
    if (rarity >= 6 && rarity <= 9) return "Images/UI/Header_Yellow";
    if (rarity == 10) return "Images/UI/Header_Red";
    return "Images/UI/Header_White";
}

void PopupEquipmentDetail::SetUpgradeValue() {
    if (!_equipmentModel) return;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const Shared<DBEquipmentUpgrade> row = DBHelper::GetEquipmentUpgradeByLevel(_equipmentModel->m_Level);
    if (!gameData || !row) return;
    upgradeCheck = EquipmentUtils::GetUpgradeValue(*gameData, *_equipmentModel, *row);
    const UpgradeEquipmentRequire& check = *upgradeCheck;
    SetText(txtMaterial, HaveOfNeed(std::to_string(check.current_material), std::to_string(check.need_material),
                                    check.current_material < check.need_material));
    SetText(txtUpgradeRequire, HaveOfNeed(AbbrevationUtils::AbbreviateNumber(static_cast<double>(gameData->gold)),
                                          AbbrevationUtils::AbbreviateNumber(row->price), gameData->gold < row->price));
    SetText(txtRubyRequire,
            HaveOfNeed(AbbrevationUtils::AbbreviateNumber(static_cast<double>(gameData->ruby)),
                       AbbrevationUtils::AbbreviateNumber(row->ruby_price), gameData->ruby < row->ruby_price));
    SetShown(btnUpgrade, !check.can_free_ad_upgrade);
    SetShown(btnFreeAdUpgrade, check.can_free_ad_upgrade);
    SetShown(m_GOPriceRuby, row->ruby_price > 0);
    if (iconMaterial)
        iconMaterial->SetSprite(Sprite::Load("Images/Equipment/Icon/ic_" + _equipmentModel->GetTypeString()));
}

void PopupEquipmentDetail::ShowStat() {
    for (const Ref<EquipmentPerkItem>& line : m_PerkLines)
        if (line) line->SetActive(false);
    if (!_equipmentModel) return;
    size_t used = 0;
    if (_equipmentModel->m_ListPerks) {
        for (const ItemRarity rarity : kPerkRarities) {
            const Shared<EquipmentPerkModel> perk = _equipmentModel->m_ListPerks->GetEquipmentPerkModelByRarity(rarity);
            if (!perk || perk->namecode.empty() || used >= m_PerkLines.size()) continue;
            const Ref<EquipmentPerkItem>& line = m_PerkLines[used++];
            if (!line) continue;
            line->SetActive(true);
            line->SetEquipmentPerk(*perk, rarity, _equipmentModel->m_Rarity >= static_cast<int>(rarity));
        }
    }
    if (iconStat) {
        const std::string& stat = _equipmentModel->main_stat;
        iconStat->SetSprite(stat == "atk"  ? Sprite::Load("Images/UI/icon_atk")
                            : stat == "hp" ? Sprite::Load("Images/UI/icon_hp")
                                           : Sprite());
    }
}

void PopupEquipmentDetail::Reply(PopupEquipmentAction action) {
    const Action<PopupEquipmentAction> callback = std::exchange(ActionCallback, {});
    Hide();
    CallIfSet(callback, action);
}

bool PopupEquipmentDetail::RefuseUpgrade() {
    if (!upgradeCheck) return true;
    const UpgradeEquipmentRequire& check = *upgradeCheck;
    if (check.can_upgrade) return false;
    BaseResponse shortfall;
    shortfall.success = 0;
    shortfall.gold_need = check.gold_need;
    shortfall.ruby_need = check.ruby_need;
    if (check.error_code == ErrorCode::RUBY_NOT_ENOUGH || check.error_code == ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD) {
        shortfall.error_code = check.error_code;
        ErrorMgr::ShowError(&shortfall);
        return true;
    }
    if (check.enough_material) {
        Toast::getInstance().showToast(ErrorMgr::getErrorCodeString(check.error_code), kToastSeconds);
        return true;
    }
    PopupNotEnoughResource::Show(check.need_material, RewardType::material,
                                 Bind(this, &PopupEquipmentDetail::ClickClose), check.material_type);
    return true;
}

void PopupEquipmentDetail::ClickUpgrade() {
    if (!upgradeCheck || !_equipmentModel || RefuseUpgrade()) return;
    const UpgradeEquipmentRequire require = *upgradeCheck;
    const EquipmentModel item = *_equipmentModel;
    UpgradeFlow::Paid([require, item] { return APIHelper::DoUpgradeEquipment(require, item); },
                      Bind(this, [this](bool) { AfterUpgrade("level_up", false, true); }));
}

void PopupEquipmentDetail::ClickUpgradeMax() {
    if (!upgradeCheck || !_equipmentModel || RefuseUpgrade()) return;
    const UpgradeEquipmentRequire require = *upgradeCheck;
    const EquipmentModel item = *_equipmentModel;
    UpgradeFlow::Paid([require, item] { return APIHelper::DoUpgradeMaxEquipment(require, item); },
                      Bind(this, [this](bool) { AfterUpgrade("level_up", false, false); }));
}

void PopupEquipmentDetail::ClickFreeAdUpgrade() {
    if (!upgradeCheck || !upgradeCheck->can_free_ad_upgrade || !_equipmentModel) return;
    const UpgradeEquipmentRequire require = *upgradeCheck;
    const EquipmentModel item = *_equipmentModel;
    const LogParams log{{"free_ad_upgrade_type", "equipment"},
                        {"item_name", item.m_NameCode},
                        {"item_level", item.m_Level},
                        {"item_rarity", item.m_Rarity}};
    UpgradeFlow::FreeAd(
        "free_ad_upgrade_equipment", log, [require, item] { return APIHelper::DoUpgradeEquipment(require, item); },
        Bind(this, [this](bool) { AfterUpgrade("level_up", true, true); }));
}

void PopupEquipmentDetail::AfterUpgrade(const std::string& upgradeType, bool freeAd, bool single) {
    SoundConfig::getInstance().PlaySoundUpgradeEquipment();
    if (m_LevelUpAnim) {
        m_LevelUpAnim->GetNode().SetActive(true);
        m_LevelUpAnim->Set(0, "Upgrade_Hero");
    }
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
    const std::string uid = _equipmentModel->m_Uid;
    ReloadEquipment(uid);
    // An upgrade to the top counts its levels in the rules.
    if (single) {
        Challenge7DaysUtil::RecordAddChallengeQuest(ChallengeQuestType::EQUIPMENT_UPGRADE, 1);
        DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::UpgradeEquipment, 1);
        SeasonEventUtils::RecordAddDailyQuestScore(SeasonEventDailyQuestType::UpgradeEquipment, 1);
        if (!freeAd) MiniEventUtils::RecordAddDailyQuestScore(MiniEventDailyQuestType::UpgradeEquipment, 1);
    }
    if (_equipmentModel)
        TKGameLog::LogEvent("item_upgrade", {{"upgrade_type", upgradeType},
                                             {"item_name", _equipmentModel->m_NameCode},
                                             {"item_level", _equipmentModel->m_Level},
                                             {"item_rarity", _equipmentModel->m_Rarity}});
}

void PopupEquipmentDetail::ReloadEquipment(const std::string& uid) {
    Shared<EquipmentModel> item = DBHelper::GetPlayerEquipmentItemByUid(uid);
    if (!item) return;
    Show(item, _isEquipped, ActionCallback, false);
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT_ID, {}, {{"uid", uid}});
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_MATERIAL);
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_STAT);
}
