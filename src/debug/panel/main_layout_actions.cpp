// The main layout's save edits and grants: each works straight on the save and queues its upload.

#include <map>

#include "analytics/ads/tk_ad_utils.h"
#include "backend/tasks/task_creator.h"
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/talents/talents.h"
#include "data/config/config_values.h"
#include "data/config/game_player_prefs.h"
#include "data/enums/equipment_type.h"
#include "data/offers/offer_state.h"
#include "data/offers/offer_timers.h"
#include "data/rewards/offer_data.h"
#include "data/save/account.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/save_reward.h"
#include "data/save/user_data.h"
#include "data/save/user_properties.h"
#include "data/season_event/season_event.h"
#include "data/store/tables.h"
#include "debug/panel/ui_test_game.h"
#include "engine/core/random.h"
#include "engine/scene/message_bus.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/ui_text_field.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "foundation/events/game_event.h"
#include "foundation/loading/screen_loading.h"
#include "foundation/scenes/scene_config.h"
#include "home/features/game_features_utils.h"
#include "home/header/ui_header.h"
#include "platform/crypto.h"
#include "platform/preferences.h"
#include "progression/daily_challenge/daily_challenge_utils.h"
#include "rules/grant/reward_grant.h"
#include "rules/loot/item_builders.h"
#include "run/modes/boss_raid/scene_boss_raid_mode.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/state/game_data_manager.h"

namespace {

// Every currency change of a grant names this as its source.
constexpr char kCheatLocation[] = "cheat_";

// Grants the bundle as a reward of the rules, saves, keeps the receipt and queues its upload.
void Grant(const Shared<OfferData>& bundle) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // Without a save nothing is granted, and the bundle is dropped with no receipt and no upload.
    if (!gameData) return;
    // The grant is worked out on gameData, so the save has to follow it. The one reward it returns
    // serves both as the receipt and as what is uploaded.
    const Shared<BaseRewardData> reward = OfflineLogic::GetReward(bundle, gameData, kCheatLocation, {});
    DBHelper::SaveGameData(gameData);
    DBHelper::SaveBaseReward(reward);
    TaskCreator::UpdateReward(reward);
}

// The save edits below need a save to edit; without one they do nothing.
template <class Edit>
void EditSave(Edit edit) {
    // The edit gets the property record by reference and the save is written once, right after it,
    // so an edit must finish its changes before it returns.
    if (const Shared<DBGameData> gameData = DBHelper::GetGameData()) {
        edit(*gameData->data);
        DBHelper::SaveGameData(gameData);
    }
}

}  // namespace

void UITestGame::OnClickResetEventData() {
    DBHelper::ResetSeasonEventData();
    // Set before the load, so that the splash scene does not begin at a scale left by a paused or
    // slowed run.
    Time::SetScale(1);
    UIHeader::ForceHide();
    PopupSeasonEventSpin::getInstance().Hide();
    ScreenLoading::getInstance().LoadScene(SceneConfig::SCENE_SPLASH, true, false);
}

void UITestGame::OnClickResetIAPData() {
    // EditSave alone would skip only the edit; this check also leaves the ad removal as it is when
    // there is no save.
    if (!DBHelper::GetGameData()) return;
    EditSave([](DBUserProperty& data) { data.ResetPurchaseData(); });
    TKAdUtils::SetRemoveAds(0);
}

void UITestGame::OnClickResetDailyChallenge() {
    // While the feature is locked the tap changes nothing, even with a save.
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyChallenge)) return;
    EditSave([](DBUserProperty& data) { data.ResetDailyChallenge(); });
}

void UITestGame::OnClickUnlockAndClearAllLevel() {
    if (!DBHelper::GetGameData()) return;
    // The best world is stored as text, one past the configured last: a max_world of 40 gives
    // "41". The 40 here is the fallback for a config without that value.
    DBHelper::SetUserProperty(UserData::BEST_WORLD, std::to_string(DBHelper::GetConfigInt("max_world", 40) + 1));
}

void UITestGame::OnClickTestGetEquipments() {
    const Shared<OfferData> bundle = MakeShared<OfferData>();
    // One piece for each configured row, whatever the player already owns, so a second tap asks
    // for the whole list again.
    for (const Shared<DBEquipment>& row : DBHelper::GetListEquipment())
        bundle->equipments.push_back({.e_name_code = row->name_code, .special = row->special, .level = 1, .rarity = 3});
    Grant(bundle);
}

void UITestGame::OnClickTestGetAlchemyStones() {
    const Shared<OfferData> bundle = MakeShared<OfferData>();
    for (const Shared<DBAlchemyStone>& row : DBHelper::GetListAlchemyStones())
        bundle->alchemy_stones.push_back({.e_name_code = row->name_code, .rarity = 10});
    Grant(bundle);
}

// The upper end of the range is left out, so the draw gives 1, 2 or 3.
void UITestGame::OnClickTestGetRandomAlchemyStones() {
    // Uncommon, rare or epic, one rarity for all ten.
    Grant(GachaManager::RandomAlchemyStoneType("alchemy", 10, Random::Range(1, 4), false));
}

void UITestGame::OnClickResetBigAdReward() {
    EditSave([](DBUserProperty& data) {
        data.GetAdRewards();
        data.ResetBigAdReward();
    });
}

void UITestGame::OnClickResetAdClaimSEquipment() {
    // Keeps the message below from going out when there was no save to edit.
    if (!DBHelper::GetGameData()) return;
    EditSave([](DBUserProperty& data) {
        data.ad_equipment_s_claimed = 0;
        data.ad_equipment_s_watched = 0;
    });
    // Posted once the save is written, so that a listener reading the two counts finds them at
    // zero.
    MessageBus::Post(GameEvent::EVENT_SHOP_UPDATE_S_EQUIPMENT_OFFER, Ref<Object>(*this));
}

void UITestGame::OnClickResetHireHero() {
    EditSave([](DBUserProperty& data) { data.hire_hero_time = 0; });
}

void UITestGame::OnClickResetAdHero() {
    EditSave([](DBUserProperty& data) {
        data.offer_ad_hero_data = MakeShared<OfferAdHeroData>();
        data.offer_ad_hero_used.clear();
        // Done inside the edit, so that it comes before EditSave's write and is skipped without a
        // save.
        DBHelper::RemoveOfferStartTime("offer_ad_hero", false);
    });
}

void UITestGame::OnClickUnlockAllHeroes() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) return;
    // A copy taken before the loop, so heroes made below are not in it: one hero for each name
    // relies on the config listing a name once.
    const std::vector<Shared<DBPlayerHero>> owned = DBHelper::GetListPlayerHeros();
    std::vector<std::string> created;
    for (const Shared<DBHeroConfig>& row : DBHelper::GetList<DBHeroConfig>()) {
        const bool has = std::ranges::any_of(
            owned, [&row](const Shared<DBPlayerHero>& hero) { return hero->hero_name_code == row->hero_name_code; });
        // An owned hero is left alone and keeps its level and evolution.
        if (has) continue;
        const Shared<DBPlayerHero> hero = MakeShared<DBPlayerHero>();
        hero->level = 1;
        hero->evolve = 1;
        hero->playerUid = gameData->playerUid;
        hero->hero_name_code = row->hero_name_code;
        hero->uid = Crypto::NewGuid();
        DBHelper::SavePlayerHero(hero);
        created.push_back(hero->uid);
    }
    // With every hero owned already, nothing is written and no upload is queued.
    if (created.empty()) return;
    // Uploads are queued only after all is saved, the game data first and then each new hero. With
    // 10 configured and 3 owned, that is one game data task and 7 hero tasks.
    DBHelper::SaveGameData(gameData);
    TaskCreator::AddTaskUpdateGameData();
    for (const std::string& uid : created) TaskCreator::AddTaskUpdateHeroId(uid);
}

void UITestGame::OnClickGetAllMaterial() {
    const Shared<OfferData> bundle = MakeShared<OfferData>();
    // Both ends are included, and the loop steps by number, so the slots from weapon to boots must
    // keep consecutive values in the enum.
    for (int slot = static_cast<int>(EquipmentType::weapon); slot <= static_cast<int>(EquipmentType::boots); ++slot)
        bundle->material[EnumName(static_cast<EquipmentType>(slot))] = 1000;
    Grant(bundle);
}

void UITestGame::OnClickGetAllTalent() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) return;
    const Rows<DBUpgrade> rows = DBHelper::GetList<DBUpgrade>();
    // With no rows the sum below would stay 0 and the upgrade number would be set to -1.
    if (rows.empty()) return;
    // The top level of each talent, in the order that the talents first come.
    std::vector<Shared<DBUpgrade>> tops;
    // Rows may come in any order of level. A1, B1, A3, A2, B2 leaves A3 and B2, with A still
    // first; a row of equal level does not replace the one found before it.
    for (const Shared<DBUpgrade>& row : rows) {
        const auto same = std::ranges::find_if(
            tops, [&row](const Shared<DBUpgrade>& top) { return top->upgrade_name == row->upgrade_name; });
        if (same == tops.end()) {
            tops.push_back(row);
        } else if (row->level > (*same)->level) {
            *same = row;
        }
    }
    int levels = 0;
    for (const Shared<DBUpgrade>& top : tops) {
        levels += top->level;
        Shared<DBPlayerUpgrade> upgrade = DBHelper::GetPlayerUpgrade(top->upgrade_name);
        // A talent the player has never raised gets a new record of its own; one already there
        // keeps its uid.
        if (!upgrade) {
            upgrade = MakeShared<DBPlayerUpgrade>();
            upgrade->uid = Crypto::NewGuid();
            upgrade->playerUid = DBHelper::GetPlayerId();
            upgrade->upgrade_name = top->upgrade_name;
        }
        // Only ever raises: a player's level above the configured top stays as it is.
        upgrade->level = std::max(upgrade->level, top->level);
        DBHelper::AddNewItem(upgrade);
        TaskCreator::AddTaskPlayerUpgrade(*upgrade);
    }
    // The sum of the configured tops less one, so tops of 3 and 2 give 4. A player's own higher
    // level does not count in it.
    UserData::SetUpgradeNumber(levels - 1);
    DBHelper::SaveGameData(gameData);
}

void UITestGame::OnClickPlaySavedGameStrings() {
    if (!DBHelper::GetGameData()) return;
    // The pasted text takes the place of the saved run, so the run saved before is lost even if
    // the new text turns out unusable. It must be written before IsSavedMission is asked below.
    GamePlayerPrefs::SaveCurMissionStats(m_EdtProgressInGame ? m_EdtProgressInGame->Text() : "");
    Services::Get<Preferences>().Flush();
    GameDataManager& run = GameDataManager::getInstance();
    const bool saved = GameDataManager::IsSavedMission();
    if (!run.m_Hero_UID.empty()) GamePlayerPrefs::SaveCurHeroID(run.m_Hero_UID);
    // Text that holds no saved run is cleared away, and the panel stays open.
    if (!saved) return run.ClearMissionData();
    if (run.m_GameMode == GameMode::DailyChallenge) {
        // Cannot be null here, since the check at the top has already returned without a save.
        const Shared<DBGameData> gameData = DBHelper::GetGameData();
        const Shared<DailyChallengeData> day = gameData->data->GetDailyChallengeData();
        // A daily challenge resumes only on its own day and with valid data: a run from
        // yesterday's challenge is cleared.
        if (DailyChallengeUtils::GetDailyChallengeTime().Date() != WallClock::Now().Date() || !day || !day->Validate())
            return run.ClearMissionData();
        // The day's advantage and disadvantage come from the save.
        run.m_DailyChallengeAdvantage = day->advantage;
        run.m_DailyChallengeDisadvantage = day->disadvantage;
    }
    // Cleared before the scene opens, so that no earlier request to continue is still standing
    // when the run starts.
    SceneConfig::getInstance().m_ContinueRequestExist = false;
    // Every mode but the boss raid resumes in the story scene, the daily challenge included.
    if (run.m_GameMode == GameMode::BossRaid) {
        SceneBossRaidMode::Open(false);
    } else {
        SceneStoryMode::Open(false);
    }
    Collapse();
}
