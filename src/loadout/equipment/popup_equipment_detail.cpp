/*
 * Shows one owned item with its level and upgrade costs, and carries out its upgrades.
 * SetUpgradeValue works out upgradeCheck from the save, and the buttons, the refusals and the
 * upgrade requests all rely on that stored result. A tap goes through RefuseUpgrade, which tells
 * the player of a shortage, or on to UpgradeFlow; success comes back to AfterUpgrade, which
 * reloads the item, counts it for the quests and logs it. ReloadEquipment then draws the popup
 * again and posts the events that refresh the rest of the loadout.
 */
#include "loadout/equipment/popup_equipment_detail.h"
#include "data/quests/quest_counts.h"
#include "shop/gold_offer/offer_gold_utils.h"

#include "backend/errors/error_mgr.h"
#include "data/catalogue/equipment/db_equipment_upgrade.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/rewards/error_code.h"
#include "data/save/game_data.h"
#include "engine/animation/rig.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/events/game_event.h"
#include "foundation/loaders/images.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/toast.h"
#include "foundation/popups/top_up.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/number_format.h"
#include "foundation/util/call_func_delay.h"
#include "loadout/upgrade/upgrade_flow.h"
#include "rules/equipment/upgrade_requirement.h"
#include "rules/facade/gear.h"

namespace {

constexpr float kToastSeconds = 1;
// The perk lines are laid out again once they have settled.
constexpr float kLayoutDelaySeconds = 0.05f;

void SetText(const Ref<UiLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Takes a bare pointer so that it can also be given a node's Parent(), and does nothing on null.
// The node is marked dirty before the rebuild, so that its layout is worked out again.
void RebuildNow(Node* node) {
    if (!node) return;
    if (const Ref<UiRect> rect = node->Get<UiRect>()) rect->MarkDirty();
    UiRect::RebuildLayout();
}

void RebuildNow(const Ref<Node>& node) {
    RebuildNow(node.Get());
}

// "12/40", the part that is short in red.
std::string HaveOfNeed(const std::string& have, const std::string& need, bool short_) {
    // Only the held amount is coloured: 12 of 40 gives "<color=red>12</color>/40", and 40 of 40
    // gives plain "40/40".
    return (short_ ? "<color=red>" + have + "</color>" : have) + "/" + need;
}

}  // namespace

void PopupEquipmentDetail::ShowKind(const EquipmentModel& item, bool fullRedraw) {
    SetShown(btnEquip, !_isEquipped);
    SetShown(btnUnEquip, _isEquipped);
    const int maxLevel = EquipmentUtils::GetEquipmentMaxLevel(item);
    SetText(txtLevel, ItemKinds::LevelText(item));
    SetText(txtDesc, LanguageUtils::GetLocalizeShort(item.m_NameCode + "_desc", LanguageCategory::Equipment));
    // Must come before the level cap is applied below: it shows the upgrade button and the ruby
    // price by cost alone, and it sets the upgradeCheck that decides on the free upgrade.
    SetUpgradeValue();
    if (fullRedraw) ShowStat();
    CallFuncDelay::CallFunc(kLayoutDelaySeconds, true, Bind(this, [this] { RebuildNow(statHolder); }));
    // The piece is no longer new, which may change what the Loadout tab's badge says.
    if (HomeScreen* home = HomeScreen::Live()) home->CheckNotiFeature_Loadout();

    // At or above the cap the prices and the upgrade-to-max button give way to the max-level
    // label.
    const bool atMax = item.m_Level >= maxLevel;
    // The label may be missing; an empty ref then makes SetShown do nothing.
    SetShown(m_LbIsMaxLevel ? Ref<Node>(m_LbIsMaxLevel->GetNode()) : Ref<Node>(), atMax);
    SetShown(m_GOPriceGold, !atMax);
    SetShown(m_GOPriceMaterial, !atMax);
    // Below the cap the ruby price stays as SetUpgradeValue left it, since it depends on whether
    // the level has one.
    if (atMax) SetShown(m_GOPriceRuby, false);
    const bool freeAd = upgradeCheck && upgradeCheck->can_free_ad_upgrade;
    // With a free upgrade on offer the plain upgrade button is already hidden in favour of the
    // advert one, and must not be shown again here.
    if (!freeAd) SetShown(btnUpgrade, !atMax);
    SetShown(btnMaxlevel, !atMax);
}

void PopupEquipmentDetail::SetUpgradeValue() {
    if (!_equipmentModel) return;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const Shared<DBEquipmentUpgrade> row = DBHelper::GetEquipmentUpgradeByLevel(_equipmentModel->m_Level);
    // Without save data or a row for the item's level, the texts, the buttons and the previous
    // check stay as they are.
    if (!gameData || !row) return;
    upgradeCheck = EquipmentUtils::GetUpgradeValue(*gameData, *_equipmentModel, *row);
    const UpgradeEquipmentRequire& check = *upgradeCheck;
    // The test is strictly less, so holding exactly the amount needed is not a shortage. Gold and
    // ruby follow the same rule.
    SetText(txtMaterial, HaveOfNeed(std::to_string(check.current_material), std::to_string(check.need_material),
                                    check.current_material < check.need_material));
    SetText(txtUpgradeRequire, HaveOfNeed(AbbrevationUtils::AbbreviateNumber(static_cast<double>(gameData->gold)),
                                          AbbrevationUtils::AbbreviateNumber(row->price), gameData->gold < row->price));
    SetText(txtRubyRequire,
            HaveOfNeed(AbbrevationUtils::AbbreviateNumber(static_cast<double>(gameData->ruby)),
                       AbbrevationUtils::AbbreviateNumber(row->ruby_price), gameData->ruby < row->ruby_price));
    if (imgBtnUpgrade) imgBtnUpgrade->SetSprite(GameUtils::LoadButtonYellow(true));
    if (imgBtnMaxlevel) imgBtnMaxlevel->SetSprite(GameUtils::LoadButtonGreen(true));
    // The two buttons exclude each other: either the paid upgrade or the one for an advert is
    // shown.
    SetShown(btnUpgrade, !check.can_free_ad_upgrade);
    SetShown(btnFreeAdUpgrade, check.can_free_ad_upgrade);
    SetShown(m_GOPriceRuby, row->ruby_price > 0);
    for (const Ref<Node>& group : {m_GOPriceMaterial, m_GOPriceGold, m_GOPriceRuby, btnFreeAdUpgrade})
        RebuildNow(group);
    // The groups are laid out first and their parent last, so that it places them by their new
    // sizes.
    if (m_GOPriceMaterial) RebuildNow(m_GOPriceMaterial->Parent());
}

void PopupEquipmentDetail::ShowStat() {
    PopupItemDetailOf::ShowStat();
    if (_equipmentModel)
        SetWhenItComes(iconMaterial,
                       GameUtils::LoadImageAsync("", "Images/Equipment/Icon/ic_" + _equipmentModel->GetTypeString()),
                       m_MaterialIconRequests);
}

// True means that the upgrade must not go ahead. By then the player has been told why, except
// where no check has been made yet, which is refused in silence.
bool PopupEquipmentDetail::RefuseUpgrade() {
    if (!upgradeCheck) return true;
    const UpgradeEquipmentRequire& check = *upgradeCheck;
    if (check.can_upgrade) return false;
    // ErrorMgr takes a response, so the shortage found here is dressed as a failed one that
    // carries the missing gold and ruby.
    BaseResponse shortfall;
    shortfall.success = 0;
    shortfall.gold_need = check.gold_need;
    shortfall.ruby_need = check.ruby_need;
    if (check.error_code == ErrorCode::RUBY_NOT_ENOUGH || check.error_code == ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD) {
        shortfall.error_code = check.error_code;
        ErrorMgr::ShowError(&shortfall);
        // Only a gold shortage also looks for a gold offer, after the error itself has been shown.
        if (check.error_code == ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD)
            OfferGoldUtils::CheckValidOfferGold(check.gold_need);
        return true;
    }
    // With enough material the refusal has some other cause, and its own text goes into a toast.
    // What gets past this point is a lack of material.
    if (check.enough_material) {
        Toast::getInstance().showToast(ErrorMgr::getErrorCodeString(check.error_code), kToastSeconds);
        return true;
    }
    TopUp::NotEnoughResource(check.need_material, RewardType::material, Bind(this, &PopupEquipmentDetail::ClickClose),
                             check.material_type);
    return true;
}

void PopupEquipmentDetail::ClickUpgrade() {
    PaidUpgrade(false);
}

void PopupEquipmentDetail::ClickUpgradeMax() {
    PaidUpgrade(true);
}

void PopupEquipmentDetail::PaidUpgrade(bool toMax) {
    // RefuseUpgrade stands last because it may open a popup or a toast, which must not happen when
    // there is no item to upgrade.
    if (!upgradeCheck || !_equipmentModel || RefuseUpgrade()) return;
    // The request gets copies of the check and the item, because a shop event or a reload can
    // replace the popup's own while the flow is under way.
    const UpgradeEquipmentRequire require = *upgradeCheck;
    const EquipmentModel item = *_equipmentModel;
    UpgradeFlow::Paid(
        [require, item, toMax] {
            return toMax ? APIHelper::DoUpgradeMaxEquipment(require, item)
                         : APIHelper::DoUpgradeEquipment(require, item);
        },
        Bind(this, [this, toMax](bool) { AfterUpgrade("level_up", false, !toMax); }), UpgradeFlow::Refusal::Quiet);
}

void PopupEquipmentDetail::ClickFreeAdUpgrade() {
    if (!upgradeCheck || !upgradeCheck->can_free_ad_upgrade || !_equipmentModel) return;
    const UpgradeEquipmentRequire require = *upgradeCheck;
    const EquipmentModel item = *_equipmentModel;
    // These values are taken before the advert, so the level logged here is the one the item has
    // before the upgrade.
    const LogParams log{{"free_ad_upgrade_type", "equipment"},
                        {"item_name", item.m_NameCode},
                        {"item_level", item.m_Level},
                        {"item_rarity", item.m_Rarity}};
    UpgradeFlow::FreeAd(
        "free_ad_upgrade_equipment", log, [require, item] { return APIHelper::DoUpgradeEquipment(require, item); },
        Bind(this, [this](bool) { AfterUpgrade("level_up", true, true); }),
        [] {
            Toast::getInstance().showToast(LanguageUtils::GetLocalizeString("ad_try_again", "Please try again latter!",
                                                                            LanguageCategory::Equipment),
                                           kToastSeconds);
        },
        UpgradeFlow::Refusal::Quiet);
}

void PopupEquipmentDetail::AfterUpgrade(const std::string& upgradeType, bool freeAd, bool single) {
    SoundConfig::getInstance().PlaySoundUpgradeEquipment();
    if (m_LevelUpAnim) {
        m_LevelUpAnim->GetNode().SetActive(true);
        m_LevelUpAnim->Set(0, "Upgrade_Hero");
    }
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
    // The uid is copied because the reload can replace _equipmentModel, and with it the string
    // that would be referred to.
    const std::string uid = _equipmentModel->m_Uid;
    ReloadEquipment(uid);
    // An upgrade to the top counts its levels in the rules.
    if (single) {
        QuestCounts::Challenge(ChallengeQuestType::EQUIPMENT_UPGRADE, 1);
        QuestCounts::Daily(DailyQuestVariable::UpgradeEquipment, 1);
        QuestCounts::SeasonDaily(SeasonEventDailyQuestType::UpgradeEquipment, 1);
        if (!freeAd) QuestCounts::MiniDaily(MiniEventDailyQuestType::UpgradeEquipment, 1);
    }
    // Logged after the reload, so the level comes from the item as it is now shown.
    if (_equipmentModel)
        TKGameLog::LogEvent("item_upgrade", {{"upgrade_type", upgradeType},
                                             {"item_name", _equipmentModel->m_NameCode},
                                             {"item_level", _equipmentModel->m_Level},
                                             {"item_rarity", _equipmentModel->m_Rarity}});
}

void PopupEquipmentDetail::ReloadEquipment(const std::string& uid) {
    Shared<EquipmentModel> item = DBHelper::GetPlayerEquipmentItemByUid(uid);
    // An item gone from the save leaves the popup as it stands, and no event is posted.
    if (!item) return;
    // The equipped state and the callback are handed on unchanged, so the buttons and the answer
    // to the click flow stay the same after an upgrade.
    Show(item, _isEquipped, ActionCallback, false);
    // The uid travels with the event, so a receiver can refresh just that item; material and stats
    // are announced separately.
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT_ID, {}, {{"uid", uid}});
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_MATERIAL);
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_STAT);
}
