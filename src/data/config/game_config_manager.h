#pragma once

#include "data/config/game_config_values.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/services.h"

enum class FPSMode { FPS30, FPS60 };

// Holds the typed configuration values for the life of the app, owns the frame-rate setting, and runs the two
// start-up steps that decide which version and which tables the game goes on with.
class GameConfigManager : public Object, public GameConfigValues {
public:
    static GameConfigManager& getInstance() { return Services::Get<GameConfigManager>(); }

    void SetFPSMode(FPSMode mode);
    void SetTargetFPS(int fps);
    // Applies the stored frame rate.
    void SetupFPS();

    bool CheckEnable_Ad_Interstitial() const;
    bool CheckEnable_Ad_Banner() const;
    bool IsUnlockHeroList() const { return true; }
    // The player levels from which the home screen shows each feature.
    int GetLevelUnlock_BattlePass() const;
    int GetLevelUnlock_WeeklyEvent() const;
    int GetLevelUnlock_Talent() const;
    int GetLevelUnlock_Patrol() const;

    // Stops the player during maintenance and offers a newer version. Calls NextAction only if the game may go on.
    void CheckUpdateGameVersion(Action<> NextAction = {});
    // Syncs the tables, then starts the platform services and tells everybody, whether or not the sync worked.
    void CheckUpdateGameConfig(Action<bool> onUpdateConfigComplete);

    // The user names of testers.
    std::vector<std::string> listTester;

private:
    void OnConfigSynced(bool ok);

    Action<bool> m_OnUpdateConfigComplete;
};
