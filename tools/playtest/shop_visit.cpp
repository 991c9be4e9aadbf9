// A player well into the game, for scripts that visit the shop: level 10, three worlds cleared, the first run's lesson
// done, every feature presented but the daily reward (which would open by itself), gold, rubies and keys. The scene
// makes that save and goes home. "OfferVisit" is the same player at level 12, whom home's own packs and the limited
// offers await.

#include "data/config/game_player_prefs.h"
#include "data/enums/game_feature.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/scene/scenes.h"
#include "foundation/device/application_manager.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/scene_config.h"
#include "home/scene/scene_home.h"
#include "rules/setup/offline_mgr.h"

using namespace kit;

namespace {

class ShopVisit : public Component {
public:
    int m_Level = 10;

protected:
    void OnStart() override {
        if (!DBHelper::GetGameData()) OfflineMgr::InitData();
        ApplicationManager::InitApp();
        const Shared<DBGameData> save = DBHelper::GetGameData();
        save->level = m_Level;
        save->gold = 500000;
        save->ruby = 20000;
        DBUserProperty& progress = *save->data;
        progress.play_story_mode_count = 6;
        progress.keys["silver"] = 12;
        progress.keys["gold"] = 3;
        for (const GameFeature feature : EnumValues<GameFeature>())
            if (feature != GameFeature::DailyReward) progress.SetUnlockedFeature(feature);
        UserData::SetBestWorld(3);
        UserData::SaveIsFinishTut(true);
        DBHelper::SaveGameData(save);
        GamePlayerPrefs::SetInt("pref_show_welcome", 1);
        SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
    }
};

void BuildShopVisit(Node& root) {
    root.Add<ShopVisit>();
    Page(root, Title("To the shop"));
}

void BuildOfferVisit(Node& root) {
    root.Add<ShopVisit>().m_Level = 12;
    Page(root, Title("To the offers"));
}

}  // namespace

GV_SCENE("ShopVisit", BuildShopVisit);
GV_SCENE("OfferVisit", BuildOfferVisit);
