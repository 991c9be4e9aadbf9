/*
 * Runs the endless card in two halves: the party tiles, built from the hero codes in the save, and
 * a chain of backend calls for the player's entry, the season, the player's details and the
 * ranking, each started from the answer to the one before. m_SelectedHero joins the halves:
 * LoadListHeroDeploy fills it and the calls that send the team read it, so the tiles have to be
 * loaded first. The picker's taps change the save, and the OnUpdateAssignHero message makes the
 * card reload its tiles and send the new team.
 */
#include "home/endless/endless_mode.h"

#include <algorithm>

#include "backend/helper/endless.h"
#include "backend/tasks/task_creator.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/endless/endless_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/notification_key.h"
#include "foundation/popups/popup_guide_text.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "home/endless/endless_party_json.h"
#include "home/endless/endless_utils.h"
#include "home/endless/popup_assign_hero.h"
#include "home/launchers/mode_launchers.h"
#include "home/league/endless_rank_num_item.h"
#include "home/league/popup_endless_leaderboard.h"
#include "rewards/slots/item_hero.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/purchase/store_purchase.h"
#include "shop/purchase/take_pack.h"

namespace {

constexpr float kToastSeconds = 3;
constexpr int kSecondsInDay = 86400;
// With fewer seconds left than this, UpdateTimer runs again after 1 instead of 60.
constexpr int kFastCountdownBelow = 360;

void SetLabel(const Ref<UiLabel>& label, std::string_view text) {
    if (label) label->SetText(text);
}

std::string Localized(std::string_view name, std::string_view fallback, LanguageCategory category) {
    return LanguageUtils::GetLocalizeString(name, fallback, category);
}

std::string FloorText(int floor) {
    return fmt::format("{0} {1}", Localized("floor", "Floor", LanguageCategory::Endless), floor);
}

void SaveAndUpload(const Shared<DBGameData>& game) {
    DBHelper::SaveGameData(game);
    TaskCreator::AddTaskUpdateGameData();
}

void ToastErrorCode(int code) {
    // The number serves as both the key and the fallback, so a code without a text of its own
    // shows as the bare number.
    const std::string name = std::to_string(code);
    Toast::getInstance().showToast(Localized(name, name, LanguageCategory::ErrorCode), kToastSeconds);
}

}  // namespace

void EndlessMode::OnEnable() {
    // Paired with the removal in OnDisable, so the card takes this message only while enabled.
    MessageBus::AddReceiver(this, NotificationKey::OnUpdateAssignHero, &EndlessMode::OnUpdateAssignHero);
    DBHelper::ReloadHeroCache();
}

void EndlessMode::OnDisable() {
    MessageBus::RemoveReceiver(this, NotificationKey::OnUpdateAssignHero);
}

// The card shows once a season has been named; until then the backend refresh decides.
void EndlessMode::UpdateUI() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (game && game->data->GetEndlessData()->isInit) SetActive(true);
    SetLabel(txtBattleStamina, fmt::format("x{0}", GameConfigManager::getInstance().CF_ENDLESS_STAMINA));
    // The button shows when the config has no value, as the default is 1. A tester sees it even
    // when the config turns it off.
    if (m_LeaderboardBtn)
        m_LeaderboardBtn->SetActive(DBHelper::GetConfigInt("cf_show_leaderboard", 1) > 0 || GameUtils::IsTester());
    // The order of these three matters: the slot count decides which tiles are built, and building
    // them fills m_SelectedHero, which the backend call sends as the team.
    LoadEndlessHeroDeployConfig();
    LoadListHeroDeploy();
    RunAPIPlayerEndless();
}

void EndlessMode::LoadEndlessHeroDeployConfig() {
    m_MaxHero = 4;
    // Without the bought slot this gives 3, and slot index 3 becomes the shop tile. With it, 3 + 1
    // = 4 equals m_MaxHero and the loop in LoadListHeroDeploy never gets to the shop.
    m_CurrentMaxHero = kBaseSlots + EndlessUtils::GetAdditionalSlot();
}

// Tiles are pooled: missing ones are created up to `index`, and existing ones are switched on
// again for reuse. The caller has to set the data and the click handler, since a reused tile may
// still carry those of its last role. `index` must not be negative.
ItemHero& EndlessMode::TileAt(int index) {
    while (static_cast<int>(m_ListItemHero.size()) <= index)
        m_ListItemHero.emplace_back(m_PrefItemHero.Instantiate({.parent = m_DeployedHeroLayout.Get()}));
    ItemHero& tile = *m_ListItemHero[index];
    tile.SetActive(true);
    return tile;
}

// Fills the slots from the left and stops at the first one that holds no hero, so at most one
// extra tile follows the party. With 2 heroes and 3 open slots, slots 0 and 1 show heroes, slot 2
// shows the add tile, and the locked slot is not drawn. With 3 heroes, slot 3 is the shop tile. If
// the save, the prefab or the layout is missing, the old tiles and m_SelectedHero stay as they
// are.
void EndlessMode::LoadListHeroDeploy() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game || !game->data || !m_PrefItemHero || !m_DeployedHeroLayout) return;
    const std::vector<std::string>& deployed = game->data->endless_hero_deployed;
    // All pooled tiles go dark first, because the loop below can return early and would leave
    // stale ones showing. TileAt lights up those still needed.
    for (const Ref<ItemHero>& tile : m_ListItemHero) {
        if (tile) tile->SetActive(false);
    }
    m_SelectedHero.clear();
    for (int slot = 0; slot < m_MaxHero; ++slot) {
        if (slot < m_CurrentMaxHero && slot < static_cast<int>(deployed.size())) {
            const Shared<HeroModel> hero =
                DBHelper::GetHeroFromPlayerHero(DBHelper::GetDBPlayerHeroByNameCode(deployed[slot]));
            // A hero no longer owned ends the list until the check takes it out.
            if (!hero) return;
            ItemHero& tile = TileAt(slot);
            tile.SetHeroData(hero);
            tile.UpdateUI();
            tile.m_OnClickHeroItem = Bind(this, [this](ItemHero& tapped) { OnClickAddHero(tapped); });
            // Collected only for heroes that were found, so the team sent to the backend matches
            // the tiles on show.
            m_SelectedHero.push_back(hero->m_NameCode);
            continue;
        }
        ItemHero& tile = TileAt(slot);
        if (slot < m_CurrentMaxHero) {
            // A blank model replaces any hero the pooled tile showed before. OnClickAddHero takes
            // the empty name code to mean that there is nobody to replace.
            tile.SetHeroData(MakeShared<HeroModel>());
            tile.SetAddHero();
            tile.m_OnClickHeroItem = Bind(this, [this](ItemHero& tapped) { OnClickAddHero(tapped); });
            return;
        }
        // Looked up once and kept, and looked up again only while it is null. ClickBuyMoreSlot
        // sells this same item.
        if (!dbBuyHeroEndlessSlot) dbBuyHeroEndlessSlot = DBHelper::GetShopByNameCode(kSlotShopItem);
        const Shared<DBShopItem>& item = dbBuyHeroEndlessSlot;
        // A slot that the shop does not offer now, sold out or out of its window, shows no tile.
        if (!item || item->name_code.empty() || !item->data || !ShopUtils::CanShowMenuOfferItem(*item)) {
            // TileAt has just switched the tile on, so it must be switched off again here.
            tile.SetActive(false);
            return;
        }
        // A locked slot with its price in money, which the card's ruby would misstate.
        tile.SetHeroData(MakeShared<HeroModel>());
        tile.SetPatrolSlotPrice(StorePurchase::PriceLabel(*item));
        if (tile.m_PatrolSlotPriceBg) {
            if (const Ref<Node> ruby = tile.m_PatrolSlotPriceBg->FindChild("Icon")) ruby->SetActive(false);
        }
        // The price stands on the tile's dark face: light and outlined, as the heroes' levels beside it.
        if (tile.m_TxtPatrolSlotPrice) {
            // Changing a copy and setting it back keeps the rest of the tile's style. The outline
            // comes from a default TextStyle.
            TextStyle style = tile.m_TxtPatrolSlotPrice->Style();
            style.color = Color::White();
            style.outline = TextStyle().outline;
            tile.m_TxtPatrolSlotPrice->SetStyle(style);
        }
        if (tile.m_ImgLock) tile.m_ImgLock->SetActive(true);
        tile.m_OnClickHeroItem = Bind(this, [this](ItemHero& tapped) { ClickBuyMoreSlot(tapped); });
        return;
    }
}

// Hands the picker the party, the check and the tap handler before Show, so they are in place when
// it opens. A vacant slot passes a blank model rather than null, and OnClickAssignHeroItem then
// adds a hero instead of replacing one.
void EndlessMode::OnClickAddHero(ItemHero& tile) {
    PopupAssignHero& picker = PopupAssignHero::getInstance();
    picker.m_CompareList = m_SelectedHero;
    picker.OnCheckValidity = [](const Shared<DBGameData>& game, bool update) { return CheckValidity(game, update); };
    picker.OnClickHeroItemDel =
        Bind(this, [this](ItemHero* item, ItemHero* deploying, const Shared<HeroModel>& current,
                          const Action<ItemHero*>& onDeploy, const Action<Shared<HeroModel>>& onSelect) {
            OnClickAssignHeroItem(item, deploying, current, onDeploy, onSelect);
        });
    const bool empty = !tile.m_HeroData || tile.m_HeroData->m_NameCode.empty();
    picker.Show(empty ? MakeShared<HeroModel>() : tile.m_HeroData);
}

// Works on the saved list directly. With [A, B, C] deployed, tapping B takes it out and leaves [A,
// C]. Tapping D from A's slot erases A and appends D, giving [B, C, D]. A locked hero only brings
// up a toast, and each change that goes through ends in one save and upload.
void EndlessMode::OnClickAssignHeroItem(ItemHero* item, ItemHero* deployingItem, const Shared<HeroModel>& currentHero,
                                        const Action<ItemHero*>& onDeploy, const Action<Shared<HeroModel>>& onSelect) {
    if (!item || !item->m_HeroData) return;
    if (!item->m_HeroData->m_IsUnlock) {
        Toast::getInstance().showToast(
            Localized("locked_hero_patrol", "Unlock this hero first!", LanguageCategory::Hero), kToastSeconds);
        return;
    }
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game || !game->data) return;
    std::vector<std::string>& deployed = game->data->endless_hero_deployed;
    // Refers to the tile's model and not to an entry of `deployed`, so the erase below cannot
    // leave it dangling.
    const std::string& tapped = item->m_HeroData->m_NameCode;
    if (std::ranges::find(deployed, tapped) != deployed.end()) {
        std::erase(deployed, tapped);
        if (deployingItem) deployingItem->SetImgPatrol(false);
        if (onDeploy) onDeploy(nullptr);
    } else {
        // Only an addition is held to the slot limit. A replacement is let through with a full
        // party, since the slot's hero is erased before the new one is added.
        const bool replaces = currentHero && !currentHero->m_NameCode.empty();
        // The party never holds more heroes than its unlocked slots.
        if (!replaces && static_cast<int>(deployed.size()) >= m_CurrentMaxHero) return;
        if (replaces) {
            std::erase(deployed, currentHero->m_NameCode);
            if (deployingItem) deployingItem->SetImgPatrol(false);
        }
        deployed.push_back(tapped);
        if (onDeploy) onDeploy(item);
        item->SetImgPatrol(true);
        if (onSelect) onSelect(item->m_HeroData);
    }
    // Passes false because the save on the next line covers whatever the check removes, which
    // avoids saving twice.
    CheckValidity(game, false);
    SaveAndUpload(game);
}

// The result tells whether there was data to check, not whether the party changed: it is true even
// when nobody was removed.
bool EndlessMode::CheckValidity(const Shared<DBGameData>& gameData, bool updateData) {
    if (!gameData || !gameData->data) return false;
    std::vector<std::string>& deployed = gameData->data->endless_hero_deployed;
    const size_t before = deployed.size();
    std::erase_if(deployed, [](const std::string& nameCode) { return !DBHelper::GetDBPlayerHeroByNameCode(nameCode); });
    // Erasing can only shorten the list, so comparing the sizes is enough to tell that someone
    // went.
    if (updateData && deployed.size() != before) SaveAndUpload(gameData);
    return true;
}

void EndlessMode::OnUpdateAssignHero() {
    if (!IsActive()) return;
    LoadEndlessHeroDeployConfig();
    LoadListHeroDeploy();
    // The id is -1 until the backend has given one. In that case it is asked for first, and the
    // team is sent from the answer; a failed answer sends nothing.
    if (m_EndlessPlayerID >= 0) return OnEditHeroEndlessTeam();
    APIHelper::GetUserEndlessDetail(
        Bind(this, [this](bool success, int, const Shared<EndlessPlayerInfoResponse>& answer) {
            if (!success || !answer || !answer->data || !answer->data->data) return;
            m_EndlessPlayerID = answer->data->data->id;
            OnEditHeroEndlessTeam();
        }));
}

void EndlessMode::OnEditHeroEndlessTeam() {
    APIHelper::EditTeamEndlessMode(m_EndlessPlayerID, EndlessPartyJson::Team(m_SelectedHero), {});
}

// Starts the chain by sending the current team. The saved entry is touched only when the answer
// names another season or player, or when none was set up yet.
void EndlessMode::RunAPIPlayerEndless() {
    APIHelper::CreateEndlessModePlayer(
        EndlessPartyJson::Team(m_SelectedHero),
        Bind(this, [this](bool success, int, const Shared<CreateEndlessPlayerResponse>& answer) {
            const Shared<DBGameData> game = DBHelper::GetGameData();
            if (success && answer && answer->data && game) {
                EndlessData& endless = *game->data->GetEndlessData();
                const int season = answer->data->season_id;
                const int player = answer->data->id;
                // With season 7 saved and season 8 in the answer, the old data is reset, the new
                // ids are stored and the result is saved. The ids are written after the reset so
                // that it cannot wipe them. Matching ids skip the block, and with it a needless
                // upload.
                if (!endless.isInit || endless.season_id != season || endless.season_player_id != player) {
                    if (endless.isInit) endless.ResetEndlessData();
                    endless.season_id = season;
                    endless.season_player_id = player;
                    endless.InitEndlessData();
                    SaveAndUpload(game);
                }
            }
            // Runs whether or not the entry was created, so a failure above still leads to a
            // season or to the local fallback.
            AskSeason();
        }));
}

void EndlessMode::AskSeason() {
    APIHelper::EndlessGetCurrentSeasonInfo(
        Bind(this, [this](bool success, int, const Shared<EndlessSeasonInfoResponse>& answer) {
            const Shared<DBGameData> game = DBHelper::GetGameData();
            if (!game) return;
            EndlessData& endless = *game->data->GetEndlessData();
            // A failure ends the chain here. A card that never had a season is hidden, while one
            // that had keeps showing, with "?" for the time and this device's best floor.
            if (!success) {
                if (!endless.isInit) return SetActive(false);
                SetLabel(m_SeasonTimeLeft, "?");
                return ShowLocalBest();
            }
            if (answer && answer->data) {
                SetLabel(m_SeasonText,
                         fmt::format("{0} {1}", Localized("bp_season", "Season", LanguageCategory::BattlePass),
                                     answer->data->season_number));
                // Has to be set before UpdateTimer below, which counts down to it.
                endDate = answer->data->end_date;
                endless.season_id = answer->data->id;
                endless.InitEndlessData();
                UpdateTimer();
            }
            SetActive(true);
            AskPlayer();
        }));
}

void EndlessMode::AskPlayer() {
    APIHelper::GetUserEndlessDetail(Bind(this, [this](bool success, int,
                                                      const Shared<EndlessPlayerInfoResponse>& answer) {
        if (success && answer && answer->data && answer->data->data) {
            m_EndlessPlayerID = answer->data->data->id;
            if (const Shared<DBGameData> game = DBHelper::GetGameData())
                game->data->GetEndlessData()->season_player_id = m_EndlessPlayerID;
        }
        // The ranking is asked for even when the details failed. Asking from inside this answer
        // means that the player id is already in the endless data if ShowRanking saves.
        APIHelper::EndlessGetCurrentRanking(Bind(this, [this](bool found, int,
                                                              const Shared<GetEndlessCurrentRankData>& ranking) {
            // The raw pointer is good only during this call, while `ranking` holds the record.
            // ShowRanking does not keep it.
            ShowRanking(found && ranking && ranking->data, ranking && ranking->data ? ranking->data.Get() : nullptr);
        }));
    }));
}

// Brings the two best floors together, with the higher one winning. Local 12 against 9 on the
// server reports 12 to the backend and shows 12. Local 12 against 15 stores 15 locally, with the
// match id and time cleared. When both are 0, nothing is sent or saved.
void EndlessMode::ShowRanking(bool success, const EndlessCurrentRankData* ranking) {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (success && ranking && ranking->user_ranking && game) {
        const EndlessUserRanking& row = *ranking->user_ranking;
        // The rank arrives as text. Text that is not a number becomes 0, which counts as unranked
        // below.
        const int rank = StringUtils::TryParseInt(row.ranking).value_or(0);
        int floor = row.floor;
        EndlessHighScore& local = game->data->GetEndlessData()->local_high_score;
        if (local.floor > 0 && floor < local.floor) {
            APIHelper::CreateEndlessModeMatch(EndlessPartyJson::Match(local.floor, local.time_play), {});
            floor = local.floor;
        } else if (local.floor > 0 || floor > 0) {
            local = EndlessHighScore{.match_id = 0, .time_play = 0, .floor = floor};
            SaveAndUpload(game);
        }
        if (rank > 0) {
            SetLabel(m_CurrentRoundText, FloorText(floor));
            if (m_EndlessRankNumItem) m_EndlessRankNumItem->SetRank(rank);
            return;
        }
    }
    // Reached after a failed call, without a row for the player, or with a rank of 0. In the last
    // case the floors above have still been brought together.
    SetLabel(m_CurrentRoundText, Localized("not_participate", "Not ranked yet", LanguageCategory::Endless));
    if (m_EndlessRankNumItem) m_EndlessRankNumItem->SetEmptyRank();
}

// Without the season, the best floor of this device stands alone, with no rank beside it.
void EndlessMode::ShowLocalBest() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    // Missing game data counts as floor 0 and so reads as not ranked.
    const int floor = game ? game->data->GetEndlessData()->local_high_score.floor : 0;
    SetLabel(m_CurrentRoundText,
             floor >= 1 ? FloorText(floor) : Localized("not_participate", "Not ranked yet", LanguageCategory::Endless));
    if (m_EndlessRankNumItem) m_EndlessRankNumItem->SetEmptyRank();
}

// Writes the time left and picks the delay to the next update. 200000 seconds is 2.3 days and
// shows as 2 days, with no further call booked; 5000 seconds books one after 60, and 359 seconds
// one after 1.
void EndlessMode::UpdateTimer() {
    const double left = (endDate - MyTimeManager::Now()).TotalSeconds();
    if (left >= kSecondsInDay) {
        const int days = static_cast<int>(left / kSecondsInDay);
        // Counted picks the wording for the number of days and leaves "{x}" in it, so the number
        // is put in afterwards.
        SetLabel(m_SeasonTimeLeft, StringUtils::Replace(LocaleFormat::Counted("time_left_day_clone", days, "{x}d left",
                                                                              LanguageCategory::Common),
                                                        "{x}", std::to_string(days)));
        return;
    }
    // Ends the countdown: no new text is written and no further call is booked.
    if (left <= 0) return;
    SetLabel(m_SeasonTimeLeft, fmt::format("{}: {}", Localized("time_remain", "Ends in", LanguageCategory::Common),
                                           MyUtils::FormatTimeSecondsSimple(static_cast<int>(left))));
    CallFuncDelay::CallFunc(left >= kFastCountdownBelow ? 60.f : 1.f, true, Bind(this, &EndlessMode::UpdateTimer));
}

void EndlessMode::OnClickLeaderboard() {
    if (!MyUtils::CheckInternet()) return Toast::ShowNoInternet("require_internet");
    // The season call serves as a test that the backend answers. Its data is not used, and the
    // popup opens only on success.
    APIHelper::EndlessGetCurrentSeasonInfo(
        Bind(this, [](bool success, int code, const Shared<EndlessSeasonInfoResponse>&) {
            if (!success) return ToastErrorCode(code);
            PopupEndlessLeaderboard::getInstance().Show();
        }));
}

void EndlessMode::OnClickEndlessGuide() {
    PopupGuideText::getInstance().Show(Localized("endless_guide", "", LanguageCategory::Endless));
}

// A hero that the player no longer owns is taken out, and the slots rebuilt, before any stamina is spent.
void EndlessMode::OnClickPlay() {
    CheckValidity(DBHelper::GetGameData(), true);
    // Refills m_SelectedHero from the checked save, and both the test below and the team sent
    // depend on it.
    LoadListHeroDeploy();
    if (m_SelectedHero.empty()) {
        Toast::getInstance().showToast(
            Localized("no_heroes_deployed", "Deploy a hero first!", LanguageCategory::Common), kToastSeconds);
        return;
    }
    // Sent with an empty callback, so the launch does not wait for the answer.
    APIHelper::EditTeamEndlessMode(m_EndlessPlayerID, EndlessPartyJson::Team(m_SelectedHero), {});
    ModeLaunchers::Launch(ModeLauncher::Endless);
}

void EndlessMode::ClickBuyMoreSlot(ItemHero& /*tile*/) {
    if (dbBuyHeroEndlessSlot) StartRoutine(BuyMoreSlot());
}

// Waits for the purchase to finish and goes on only when `success` is exactly 1; any other result
// leaves the slots as they were.
Routine EndlessMode::BuyMoreSlot() {
    const BaseRewardResponse taken = co_await ShopPacks::TakePack(dbBuyHeroEndlessSlot, {.location = "endless"});
    if (taken.success != 1) co_return;
    // Stored before UpdateUI, which reads the count again, gets 3 + 1 = 4 slots and puts an open
    // slot where the shop tile stood.
    EndlessUtils::SetAdditionalSlot(1);
    UpdateUI();
}
