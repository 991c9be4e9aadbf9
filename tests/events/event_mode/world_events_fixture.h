#pragma once

#include "data/catalogue/worlds/db_event.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/quests/achievements.h"
#include "data/save/game_data.h"
#include "support/data_test.h"

// Two world events on Monday 2 March 2026 at 10:00: "EventGoblinRush" of world 101, open every week for two days from
// then, with three difficulties, an attack bonus and three achievements; and "EventEmberHunt" of world 102, a single
// window of three days from 10 March, with one difficulty.
class WorldEventsTest : public DataTest {
protected:
    WorldEventsTest() {
        GetClock().Set(DateTime(2026, 3, 2, 10, 0));
        m_Game = CreatePlayer();
        AddRows<DBEvent>(R"([
            {"name_code":"EventGoblinRush","start_date":"2026-03-02 00:00:00","day_repeat":7,"duration":2,"stamina":8,
             "worldId":101,"daily_cap":3,"recharge_price":60,"max_recharge":2,"difficult":3,
             "data":{"enemy_v":1,"v_effect":0.25,"ehpi":[0,0.5,1],"edmgi":[0,0.3,0.8],
                     "prewards":["Gold","Ruby,Stamina","HeroMaterial"]}},
            {"name_code":"EventEmberHunt","start_date":"2026-03-10 00:00:00","day_repeat":0,"duration":3,"stamina":5,
             "worldId":102,"daily_cap":1,"recharge_price":30,"max_recharge":1,"difficult":1,
             "data":{"prewards":["Gold"]}}])");
        AddRows<DBAchievement>(R"([
            {"achieveId":"World101.0.R2","type":"World101","variable":"World101.0.Times","comparison":">=","value":2,
             "gachabox":"Ruby:20"},
            {"achieveId":"World101.0.R3","type":"World101","variable":"World101.0.Times","comparison":">=","value":3,
             "gachabox":"Ruby:50"},
            {"achieveId":"World101.2.R3","type":"World101","variable":"World101.2.Times","comparison":">=","value":3,
             "gachabox":"Ruby:20"}])");
    }

    const DBEvent& Event(std::string_view code) { return *DBHelper::GetEventByNameCode(code); }

    Shared<DBGameData> m_Game;
};
