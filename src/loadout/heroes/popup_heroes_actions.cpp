// The roster's controls: level up, paid or after an ad; evolve; unlock by shards, by ads or with the hero pack.

#include "analytics/ads/tk_ad_utils.h"
#include "backend/errors/error_mgr.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/hero_roster.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/quests/quest_counts.h"
#include "data/rewards/error_code.h"
#include "data/save/game_data.h"
#include "data/shop/shop_item.h"
#include "engine/animation/rig.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "foundation/popups/toast.h"
#include "foundation/popups/top_up.h"
#include "foundation/sound/sound_config.h"
#include "loadout/heroes/popup_heroes.h"
#include "loadout/heroes/popup_skin.h"
#include "loadout/heroes/popup_unlock_hero2.h"
#include "loadout/upgrade/upgrade_flow.h"
#include "rules/heroes/hero_rules.h"
#include "rules/heroes/hero_status.h"
#include "rules/shop/shop_purchase.h"
#include "shop/purchase/store_purchase.h"

namespace {

constexpr float kErrorToastSeconds = 1;

void ToastCode(int code) {
    Toast::getInstance().showToast(ErrorMgr::getErrorCodeString(code), kErrorToastSeconds);
}

// The header redraws its money on this.
void RefreshHeader() {
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
}

void PostReloadHero(const std::string& uid) {
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_HERO, {}, {{"hero_uid", uid}});
}

// The template builds both flourishes inactive, so the node is switched on before its animation is
// set.
void PlayOnce(const Ref<Rig>& animation, std::string_view name) {
    if (!animation) return;
    animation->GetNode().SetActive(true);
    animation->Set(0, name, false);
}

}  // namespace

// Runs after a paid or an advert level-up; both click handlers have checked m_CurHeroSelect, which
// is used here unchecked. The uid is posted before ReloadUI replaces the selection, and
// m_OnHeroUpgrade comes last, so its listener finds the roster already redrawn.
void PopupHeroes::AfterLevelUp(bool freeAd) {
    SoundConfig::getInstance().PlaySoundUpgradeEquipment();
    QuestCounts::Daily(DailyQuestVariable::UpgradeHero, 1);
    QuestCounts::SeasonDaily(SeasonEventDailyQuestType::UpgradeHero, 1);
    // The mini event counts paid level-ups only, while the two daily counts above take both kinds.
    if (!freeAd) QuestCounts::MiniDaily(MiniEventDailyQuestType::UpgradeHero, 1);
    PostReloadHero(m_CurHeroSelect->m_PlayerHeroUId);
    RefreshHeader();
    PlayOnce(animLevelUp, "Upgrade_Hero");
    ReloadUI();
    CallIfSet(m_OnHeroUpgrade);
}

// The status is worked out again at the tap, so the decision doesn't rest on what was last drawn.
// If the upgrade can't be paid, a ruby or gold shortage reports the missing amount, and every
// other reason becomes a toast.
void PopupHeroes::ClickLevelUp() {
    if (!m_CurHeroSelect) return;
    const HeroLevelUpStatus status = OfflineLogic::CheckLevelUpStatus(*m_CurHeroSelect);
    if (status.hero_status != HeroStatus::LevelUp) return;
    if (status.can_upgrade) {
        // The callback holds its own copies of status and hero, so it doesn't depend on
        // m_CurHeroSelect, which a new selection replaces.
        const HeroModel hero = *m_CurHeroSelect;
        return UpgradeFlow::Paid([status, hero] { return OfflineLogic::LevelUp(status, hero); },
                                 Bind(this, &PopupHeroes::AfterLevelUp));
    }
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    BaseResponse shortfall;
    shortfall.error_code = status.error_code;
    if (status.error_code == ErrorCode::RUBY_NOT_ENOUGH) {
        // Only the gap is reported: a price of 50 with 20 owned gives 30. Without game data the
        // whole price counts as missing.
        shortfall.ruby_need = status.ruby_require - static_cast<int>(gameData ? gameData->ruby : 0);
        return ErrorMgr::ShowError(&shortfall);
    }
    if (status.error_code == ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD) {
        shortfall.gold_need = status.gold_require - static_cast<int>(gameData ? gameData->gold : 0);
        return ErrorMgr::ShowError(&shortfall);
    }
    ToastCode(status.error_code);
}

// Levels up through the same OfflineLogic::LevelUp and AfterLevelUp as the paid button, but only
// while the status allows the free upgrade. The event data gives the level before and after, such
// as 4 and 5.
void PopupHeroes::ClickFreeAdLevelUp() {
    if (!m_CurHeroSelect) return;
    const HeroLevelUpStatus status = OfflineLogic::CheckLevelUpStatus(*m_CurHeroSelect);
    if (status.hero_status != HeroStatus::LevelUp || !status.can_free_ad_upgrade) return;
    const HeroModel hero = *m_CurHeroSelect;
    UpgradeFlow::FreeAd(
        "free_ad_upgrade_hero",
        {{"free_ad_upgrade_type", "hero"},
         {"hero_uid", hero.m_PlayerHeroUId},
         {"before_level", hero.m_Level},
         {"after_level", hero.m_Level + 1}},
        [status, hero] { return OfflineLogic::LevelUp(status, hero); }, Bind(this, &PopupHeroes::AfterLevelUp));
}

// Unlike levelling up, evolving is applied directly here, so this method does its own sound,
// events and redraw. A locked hero is ignored silently. With 30 shards needed and 12 held, the
// shortage shown is 18.
void PopupHeroes::ClickEvolve() {
    if (!m_CurHeroSelect) return;
    const HeroEvolveStatus status = OfflineLogic::CheckEvolveStatus(*m_CurHeroSelect);
    if (status.isLock) return;
    if (!status.can_evolve) {
        if (status.error_code != ErrorCode::HERO_NOT_ENOUGH_SHARD) return ToastCode(status.error_code);
        return ShowShardShortage(status.need_shard - status.current_shard);
    }
    const BaseResponse response = OfflineLogic::Evolve(status, *m_CurHeroSelect);
    if (response.success != 1) return ErrorMgr::ShowError(&response);
    SoundConfig::getInstance().PlaySoundUpgradeEquipment();
    PostReloadHero(m_CurHeroSelect->m_PlayerHeroUId);
    RefreshHeader();
    PlayOnce(animEvolve, "Evolve_Hero");
    ReloadUI();
}

// Too few shards: how many are missing and where to get them; going there closes the roster.
void PopupHeroes::ShowShardShortage(int missing) {
    // The selection is used unchecked: ClickEvolve and ClickUnlockHero, the callers, have already
    // returned if it is null.
    TopUp::NotEnoughResource(missing, RewardType::shard, Bind(this, &PopupHeroes::Hide), m_CurHeroSelect->m_NameCode);
}

// The requirement is found the same way as in ShowUnlockStatus, config rarity first, so the tap
// agrees with the numbers on the bar.
void PopupHeroes::ClickUnlockHero() {
    if (!m_CurHeroSelect) return;
    const Shared<DBHeroConfig> config = DBHelper::GetHeroConfigByNameCode(m_CurHeroSelect->m_NameCode);
    const int shards = DBHelper::GetHeroShard(m_CurHeroSelect->m_NameCode);
    const int need =
        DBHelper::GetHeroShardUnlock(config ? config->rarity : static_cast<int>(m_CurHeroSelect->m_Rarity));
    if (shards < need) return ShowShardShortage(need - shards);
    UnlockSelected(false);
}

void PopupHeroes::ClickUnlockHeroByAd() {
    if (!m_CurHeroSelect) return;
    // The name code and count are kept from before the advert, so the view is credited to the hero
    // it was started for.
    const std::string nameCode = m_CurHeroSelect->m_NameCode;
    const int ads = DBHelper::GetHeroAdByNamecode(nameCode);
    const int need = DBHelper::GetHeroShardUnlock(static_cast<int>(m_CurHeroSelect->m_Rarity));
    // Without a count, no number of adverts is the right one.
    if (need < 1) return ToastCode(ErrorCode::HERO_SHARDS_NOT_SET);
    // The last advert doesn't unlock by itself: with 3 needed, it raises the count from 2 to 3 and
    // the button changes, and the next tap arrives here.
    if (ads >= need) {
        UnlockSelected(true);
        return;
    }
    TKAdUtils::ShowRewardedVideo("unlock_hero_ad", Bind(this, [this, nameCode, ads](bool rewarded) {
                                     if (!rewarded) return;
                                     // Reached only if the advert was rewarded, so one closed
                                     // early leaves the count alone.
                                     DBHelper::SetHeroAdByNamecode(nameCode, ads + 1);
                                     UpdateUIHeroUpgradeStatus();
                                 }));
}

// The callers make sure a hero is selected. Success needs both the success code and a player
// record in the reply, since everything after it reads that record.
Task<> PopupHeroes::UnlockSelected(bool byAd) {
    const HeroModel hero = *m_CurHeroSelect;
    const HeroLevelUpStatus status = OfflineLogic::CheckLevelUpStatus(hero);
    const UnlockHeroResponse response =
        byAd ? OfflineLogic::UnlockHeroByAd(status, hero) : OfflineLogic::UnlockHero(status, hero);
    if (response.success != 1 || !response.data || !response.data->player_hero) {
        ErrorMgr::ShowError(&response);
        co_return;
    }
    const Shared<DBPlayerHero> record = response.data->player_hero;
    SoundConfig::getInstance().PlaySoundUpgradeEquipment();
    PostReloadHero(record->uid);
    RefreshHeader();
    // The popup can be gone by the time the unlock screen finishes, so a reference is taken before
    // the wait and tested after it. Nothing past the wait may touch members directly.
    const Ref<PopupHeroes> self = *this;
    co_await PopupUnlockHero2::getInstance().ShowAsync(PopupUnlockHero2::PopupType::UnlockHero, {record}, 0, 0);
    if (self) self->ShowUnlocked(record);
}

// The clone is marked as owned first, then OnSelectHero replaces it with a hero built from the
// record. If that hero is null, OnSelectHero returns at once and the marked clone remains the
// selection.
void PopupHeroes::ShowUnlocked(const Shared<DBPlayerHero>& record) {
    if (!m_CurHeroSelect) return;
    m_CurHeroSelect->m_IsUnlock = true;
    if (const Shared<DBPlayerHero> owned = DBHelper::GetDBPlayerHeroByNameCode(m_CurHeroSelect->m_NameCode))
        m_CurHeroSelect->m_PlayerHeroUId = owned->uid;
    OnSelectHero(DBHelper::GetHeroFromPlayerHero(record));
    ReloadListHeroes();
}

void PopupHeroes::ClickUnlockHeroByIAP() {
    if (!m_CurShopItemHeroSelect || !m_CurHeroSelect) return;
    // A pack without a price would be handed out for nothing.
    if (!m_CurShopItemHeroSelect->data || m_CurShopItemHeroSelect->data->price < 0) {
        BaseResponse refusal;
        refusal.error_code = ErrorCode::SHOP_WRONG_TYPE;
        return ErrorMgr::ShowError(&refusal);
    }
    // This coroutine captures nothing and takes its data as value parameters. Parameters are
    // copied into the coroutine's frame, while captures would vanish with the temporary lambda at
    // the end of the statement, before the purchase returns.
    [](Ref<PopupHeroes> self, Shared<DBShopItem> pack, std::string nameCode) -> Task<> {
        const std::optional<PurchaseItemData> purchase = co_await StorePurchase::Buy(*pack, "hero_pack");
        // No purchase data means there is nothing to grant, so the flow ends without an error
        // message.
        if (!purchase) co_return;
        const BaseRewardResponse response = co_await OfflineLogic::PurchaseShopItem(*purchase, *pack, false, 1);
        if (response.success != 1) {
            ErrorMgr::ShowError(&response);
            co_return;
        }
        SoundConfig::getInstance().PlaySoundUpgradeEquipment();
        // The record is looked up by name code after the grant, because this reply isn't used as
        // the source of the hero. If none is found, no unlock screen opens.
        const Shared<DBPlayerHero> record = DBHelper::GetDBPlayerHeroByNameCode(nameCode);
        if (!record) co_return;
        PostReloadHero(record->uid);
        RefreshHeader();
        co_await PopupUnlockHero2::getInstance().ShowAsync(PopupUnlockHero2::PopupType::UnlockHero, {record}, 0, 0);
        if (self) self->ShowUnlocked(record);
    }(*this, m_CurShopItemHeroSelect, m_CurHeroSelect->m_NameCode);
}

void PopupHeroes::ClickSkins() {
    if (m_CurHeroSelect) PopupSkin::Open(m_CurHeroSelect->m_NameCode);
}
