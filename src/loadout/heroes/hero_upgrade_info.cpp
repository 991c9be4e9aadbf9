/*
 * Fills the level-up tab for one hero and carries out its level-up or unlock. LoadData stores the
 * hero, lists its promotions and has UpdateHeroStatus work out m_Status, which decides between the
 * level-up controls and the unlock button. ClickLevelUp works the status out again, while
 * ClickUnlock relies on the stored one, so UpdateHeroStatus has to run after a change of hero.
 * Both announce success on the MessageBus before their popup is shown.
 */
#include "loadout/heroes/hero_upgrade_info.h"

#include "backend/errors/error_mgr.h"
#include "data/catalogue/equipment/equipment_stat.h"
#include "data/catalogue/heroes/db_hero_promo.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/hero_bonuses.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/quests/quest_counts.h"
#include "data/rewards/error_code.h"
#include "data/save/game_data.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "fmt/format.h"
#include "foundation/events/game_event.h"
#include "foundation/loaders/images.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/toast.h"
#include "foundation/popups/top_up.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/text/number_format.h"
#include "foundation/util/colors.h"
#include "foundation/util/scene_utils.h"
#include "loadout/equipment/scene_equipment.h"
#include "loadout/heroes/popup_unlock_hero2.h"
#include "loadout/heroes/popup_upgrade_hero_result.h"
#include "loadout/upgrade/upgrade_flow.h"
#include "loadout/widgets/gear_widgets.h"
#include "rules/heroes/hero_rules.h"

namespace {

constexpr float kToastSeconds = 1;

void ShowIf(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(const Ref<UiLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The uid goes with the first message so that a listener can tell which hero changed; the second
// carries no data.
void PostReloadHeroAndMoney(const std::string& uid) {
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_HERO, {}, {{"hero_uid", uid}});
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
}

}  // namespace

// Promotion levels count from zero, so a promo.level of 4 reads as level 5. A stat that isn't
// found leaves the name blank but keeps the row.
void ItemPromoInfo::SetPromo(const DBHeroPromo& promo, bool isLock) {
    const std::optional<EquipmentStat> stat = DBHelper::GetEquipmentStatFromDB(promo.stat);
    SetText(txtName, stat ? stat->GetStatString() : "");
    SetText(txtLevel, LocaleFormat::LevelLong(promo.level + 1));
    ShowIf(m_AllHero, promo.all_hero > 0);
    ShowIf(m_ImgLock, isLock);
}

void HeroUpgradeInfo::LoadData(const Shared<HeroModel>& hero) {
    m_Hero = hero;
    if (!hero) return;
    LoadStatHero(*hero);
    UpdateHeroStatus();
}

void HeroUpgradeInfo::LoadStatHero(const HeroModel& hero) {
    if (!m_PromoHolder || !prefabItemPromoInfo) return;
    // The old rows go first; without this, loading a second hero would add its promotions below
    // those of the first.
    m_PromoHolder->DestroyChildren();
    for (const Shared<DBHeroPromo>& promo : DBHelper::GetListHeroPromos(hero.m_NameCode)) {
        ItemPromoInfo& row = prefabItemPromoInfo.Instantiate({.parent = &*m_PromoHolder});
        // The same shift by one as in SetPromo: a promo.level of 4 stays locked for a hero of
        // level 4 and opens at level 5.
        row.SetPromo(*promo, hero.m_Level < promo->level + 1);
    }
}

void HeroUpgradeInfo::UpdateHeroStatus() {
    if (!m_Hero) return;
    m_Status = OfflineLogic::CheckLevelUpStatus(*m_Hero);
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // A hero still to be unlocked needs shards alone, so this branch returns before the bar and
    // the gold are worked out, and gold_need keeps its earlier value.
    if (m_Status.hero_status == HeroStatus::Unlock) {
        ShowIf(m_BtnLevelUp, false);
        ShowIf(m_FillBar, false);
        if (txtRainbow) txtRainbow->GetNode().SetActive(false);
        ShowIf(m_BtnUnlock, true);
        if (m_IconShard) m_IconShard->SetHero(*m_Hero);
        const bool enough = m_Status.current_shard >= m_Status.shard_require;
        SetText(txtShard, MyUtils::FormatPriceColor(m_Status.current_shard, enough) + "/" +
                              std::to_string(m_Status.shard_require));
        return;
    }
    ShowIf(m_BtnLevelUp, true);
    ShowIf(m_FillBar, true);
    ShowIf(m_BtnUnlock, false);
    MyUtils::ShowNoticeOnObject(m_BtnLevelUp, m_Status.can_upgrade);
    if (m_ImgBtnLevelUp) m_ImgBtnLevelUp->SetSprite(GameUtils::LoadButtonGreen(m_Status.can_upgrade));
    // The bar counts the hero material that the level-up takes, as the roster does: what is held against that.
    if (m_ImgFill) {
        // A requirement below 1 counts as met, which also keeps zero out of the division.
        // Otherwise 30 held of 40 fills 0.75 of the bar, and 50 of 40 is capped at 1.
        m_ImgFill->SetFillAmount(m_Status.element_require < 1
                                     ? 1
                                     : std::min(1.0f, static_cast<float>(m_Status.current_element) /
                                                          static_cast<float>(m_Status.element_require)));
    }
    SetText(txtElement, fmt::format("{}/{}", m_Status.current_element, m_Status.element_require));
    // What is still missing, so zero or less means enough: a price of 500 with 300 held gives 200,
    // with 800 held it gives -300. Without game data the player counts as having no gold.
    gold_need = m_Status.gold_require - static_cast<int>(gameData ? gameData->gold : 0);
    SetText(txtGold,
            MyUtils::FormatPriceColor(AbbrevationUtils::AbbreviateNumber(m_Status.gold_require), gold_need <= 0));
    if (txtRainbow) txtRainbow->GetNode().SetActive(false);
}

void HeroUpgradeInfo::ClickLevelUp() {
    if (!m_Hero) return;
    const HeroLevelUpStatus status = OfflineLogic::CheckLevelUpStatus(*m_Hero);
    // The flag turns away a click that comes in while an earlier one is being handled. The three
    // branches below all run on to the last line, which raises it again.
    if (status.hero_status != HeroStatus::LevelUp || !canClickLevelUp) return;
    canClickLevelUp = false;
    if (status.can_upgrade) {
        // A copy, because m_Hero can be given another hero by LoadData, while the result popup
        // needs the level and stats from before the payment.
        const HeroModel before = *m_Hero;
        UpgradeFlow::Paid([status, before] { return OfflineLogic::LevelUp(status, before); },
                          Bind(this, [this, before](bool) {
                              // A level raised here is a promotion, which the pass's missions count.
                              QuestCounts::Tasks({{"CharacterPromote", 1}});
                              PostReloadHeroAndMoney(before.m_PlayerHeroUId);
                              // Looked up again by uid, since the copy still holds the old level.
                              // If the lookup finds nothing the popup is skipped, but
                              // m_OnHeroUpgrade is still called.
                              const Shared<HeroModel> after = DBHelper::GetHeroFromPlayerHeroId(before.m_PlayerHeroUId);
                              if (after) PopupUpgradeHeroResult::getInstance().Show(after, ShareCopy(before));
                              CallIfSet(m_OnHeroUpgrade);
                          }));
    } else if (status.error_code == ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD) {
        BaseResponse shortfall;
        shortfall.error_code = status.error_code;
        // This is the amount that UpdateHeroStatus last stored, not one taken from the fresh
        // status above, so the tab has to have been refreshed for this hero beforehand.
        shortfall.gold_need = gold_need;
        ErrorMgr::ShowError(&shortfall, {}, Bind(this, &HeroUpgradeInfo::BuyGoldResultCallback));
    } else {
        Toast::getInstance().showToast(ErrorMgr::getErrorCodeString(status.error_code), kToastSeconds);
    }
    canClickLevelUp = true;
}

// ClickLevelUp checks the status from the start, so a top-up that still leaves too little gold
// leads back to the same error and not to a level-up. Other results end the attempt.
void HeroUpgradeInfo::BuyGoldResultCallback(BuyGoldResult result) {
    if (result == BuyGoldResult::Ruby || result == BuyGoldResult::Ads) ClickLevelUp();
}

Task<> HeroUpgradeInfo::ClickUnlock() {
    if (!m_Hero || m_Status.hero_status != HeroStatus::Unlock) co_return;
    // Too few shards gets a message box with a title and an OK button; other refusals get a short
    // toast.
    if (!m_Status.can_upgrade) {
        if (m_Status.error_code == ErrorCode::HERO_NOT_ENOUGH_SHARD) {
            PopupMessage::Show(
                ErrorMgr::getErrorCodeString(m_Status.error_code),
                LanguageUtils::GetLocalizeString("not_enough_shard", "Not Enough Shard", LanguageCategory::Default),
                "OK", {});
        } else {
            Toast::getInstance().showToast(ErrorMgr::getErrorCodeString(m_Status.error_code), kToastSeconds);
        }
        co_return;
    }
    const HeroModel hero = *m_Hero;
    const UnlockHeroResponse response = OfflineLogic::UnlockHero(m_Status, hero);
    // Checked in this order because player_hero is read through data, and both are used without a
    // test further down.
    if (response.success != 1 || !response.data || !response.data->player_hero) {
        ErrorMgr::ShowError(&response);
        co_return;
    }
    const Shared<DBPlayerHero> record = response.data->player_hero;
    // Posted before the wait below, so listeners hear of the new hero without waiting for the
    // popup to finish.
    PostReloadHeroAndMoney(record->uid);
    // The panel can be destroyed while the popup is open. The reference is then empty, and the
    // coroutine stops instead of going on for a panel that is gone. The record lives in a local of
    // the coroutine, so it outlasts the wait.
    const Ref<HeroUpgradeInfo> self = *this;
    co_await PopupUnlockHero2::getInstance().ShowAsync(PopupUnlockHero2::PopupType::UnlockHero, {record}, 0, 0);
    if (!self) co_return;
    // Selects the hero through its new player record, so the loadout shows it as owned; without a
    // loadout scene there is nothing to select.
    if (SceneEquipment* scene = SceneEquipment::instance())
        scene->OnSelectHero(DBHelper::GetHeroFromPlayerHero(record));
}
