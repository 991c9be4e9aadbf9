#pragma once

#include <string>
#include <vector>

#include "data/season_event/db_season_event_config.h"
#include "data/season_event/season_event_types.h"
#include "engine/time/date_time.h"

struct DBShopItem;

// A season event's row with its dates and lists read out.
struct SeasonEventConfigModel {
    std::string _EventCode;
    std::string _EventActivity;
    std::string _EventName;
    DateTime _StartDate;
    DateTime _EndDate;
    DateTime _ShowDate;
    DateTime _HideDate;

    std::string _TokenIc;
    std::string _TokenImg;
    std::string _X2TokenIc;
    std::string _LotteryTicketIc;
    std::string _HomeIc;
    std::string _CoinImg;
    std::string _CenterBarImg;
    std::string _OfferHeaderImg;
    std::string _TopBgImg;
    std::string _BotBgImg;
    std::string _PopupBGImg;
    std::string _SpinBG;

    std::string _BattleMap;
    std::string _BattleMode;
    std::string _PerkSkin;
    std::string _EnemySkin;
    Shared<SeasonEventBattleDefendConfig> battle_defend_config;

    std::vector<SeasonEventMiniGame> m_ListMiniGames;
    std::vector<std::string> m_ListSpecialOffers;

    // A start or end date that cannot be read is reported, and gives an event that never runs.
    explicit SeasonEventConfigModel(const DBSeasonEventConfig& row);

    // An event that lists no game has the wheel.
    void Normalize();
    bool HasMiniGame(SeasonEventMiniGame game) const;
    bool HasSpecialOffer(const DBShopItem& offer) const;

    const std::string& GetBattleMapName() const { return OrEventName(_BattleMap); }
    const std::string& GetPerkSkinName() const { return OrEventName(_PerkSkin); }
    const std::string& GetEnemySkinName() const { return OrEventName(_EnemySkin); }
    std::string ToString() const;

private:
    void ReadData(const SeasonEventConfigData& data);
    const std::string& OrEventName(const std::string& name) const { return name.empty() ? _EventName : name; }
};
