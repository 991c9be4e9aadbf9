#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "engine/time/date_time.h"

class EndlessRankNumItem;
class ItemHero;
class UiLabel;
struct DBGameData;
struct DBShopItem;
struct HeroModel;

// The endless card: where the player puts together the endless party (three slots, a fourth from the shop), sees the
// season, the best floor and the league rank, opens the league and the rules, and starts a run. It keeps the player's
// endless entry on the backend in step with the party, and the local best floor with the server's ranking. It stays
// hidden until the backend has named a season once.
class EndlessMode : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/EndlessMode";
    static constexpr char kSlotShopItem[] = "AdditionalEndlessSlot4";
    static constexpr int kBaseSlots = 3;

    void OnEnable() override;
    void OnDisable() override;

    void UpdateUI();
    void LoadEndlessHeroDeployConfig();
    void LoadListHeroDeploy();
    void RunAPIPlayerEndless();
    void UpdateTimer();

    void OnClickPlay();
    void OnClickLeaderboard();
    void OnClickEndlessGuide();
    void OnClickAddHero(ItemHero& tile);
    // The picker's tap: deploys the tapped hero in place of the slot's, or takes it out when it is deployed.
    void OnClickAssignHeroItem(ItemHero* item, ItemHero* deployingItem, const Shared<HeroModel>& currentHero,
                               const Action<ItemHero*>& onDeploy, const Action<Shared<HeroModel>>& onSelect);
    void ClickBuyMoreSlot(ItemHero& tile);

    // Takes out of the deployed party every hero that the player does not own; saves when `updateData` and something
    // went. False without game data.
    static bool CheckValidity(const Shared<DBGameData>& gameData, bool updateData);
    void OnUpdateAssignHero();
    void OnEditHeroEndlessTeam();

    Ref<UiLabel> txtBattleStamina;
    Ref<EndlessRankNumItem> m_EndlessRankNumItem;
    Ref<Node> m_LeaderboardBtn;
    Ref<UiLabel> m_CurrentRoundText;
    Ref<UiLabel> m_SeasonTimeLeft;
    std::vector<Ref<ItemHero>> m_ListItemHero;
    std::vector<std::string> m_SelectedHero;
    Shared<DBShopItem> dbBuyHeroEndlessSlot;
    Prefab<ItemHero> m_PrefItemHero;
    int m_MaxHero = 4;
    int m_CurrentMaxHero = kBaseSlots;
    int m_EndlessPlayerID = -1;
    Ref<Node> m_DeployedHeroLayout;
    DateTime endDate;
    Ref<UiLabel> m_SeasonText;

private:
    ItemHero& TileAt(int index);
    void AskSeason();
    void AskPlayer();
    void ShowRanking(bool success, const struct EndlessCurrentRankData* ranking);
    void ShowLocalBest();
    Routine BuyMoreSlot();
};
