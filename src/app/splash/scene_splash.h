#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/store/refusal_words.h"
#include "foundation/scenes/my_scene.h"

enum class GameMode;
class SplashLoader;
class UiImage;
class UiLabel;

// The first scene: brings the services up, signs the device in, loads the player's data when it has to, and leaves for
// the home scene, the first mission or the run that was saved when the app closed. Every entry runs it all again, so a
// screen that signs the player in or out comes back here rather than patching state in place.
class SceneSplash : public MyScene {
public:
    // The bar's share of each phase, in percent, and the seconds in which a phase fills up to its cap on its own.
    static constexpr float LOADING_PHARASE_PERCENT[] = {20, 50, 20, 10};
    static constexpr float PHRASE_TIME = 5;

    // What "require_online" asks: 0 nothing, 1 a prompt that lets the player go on, 2 one that only retries.
    static int CheckRequireOnlineFirstOpen();
    static int CheckRequireOnlineLogin();
    // The scene that plays a saved run of that mode.
    static const char* RunSceneOf(GameMode mode);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void NextPhrase();
    void InitApp();
    void CheckLogin();
    void Login(bool nextPhrase);
    void RunOfflineMission(bool clearData);
    void LoadPlayerData();
    void OpenNextScene();
    void DoOpenNextScene();
    void GoToHomeScene();
    void DoGoToHome();
    // Asks whether to resume, unless "saved_game_start_15" says to resume paused without asking.
    void OfferSavedRun(GameMode mode);

    void CheckInternetBeforePlay();
    void AskActiveInternet(int type);
    void PlayAnyway() { OpenNextScene(); }
    void RetryInternet();
    void AskRetryLogin(int errorCode);
    void ContinueLogin() { OpenNextScene(); }
    void DoRetryLogin() { Login(false); }
    void AskRetryLoadGears(int errorCode);

    void CheckFirstOpen();
    void SetSegment();
    void OnUpdateGameConfigComplete(bool ok);
    // For the scene's animations: one of the `count` loading tips at random.
    void ShowRandomTip(int count);
    void ChangeTip() {}
    void CheckHomeAds() {}

    Ref<UiImage> m_PrgBar;
    Ref<UiLabel> txtTip;
    Ref<SplashLoader> m_SplashLoader;
    bool show_ads_open = false;
    int loading_phrase = 0;
    float loading_time_start = 0;
    float loadingProgress = 0;

private:
    bool m_IsSaveKept = false;
    void OnLoginAnotherDevice();
    // A sign-in refused for a reason: the backend gets the account back from the save, or a new player starts.
    void OnSignInRefused(int code);
    // Keeps the save under a dated name, tells the player why, and starts a new player.
    void ReplaceSave(std::string reason);
    static std::string RefusalNotice(int code);
    void StartNewPlayer();
    static std::string NewPlayerLabel();
    // Shows the notices gathered on the way, one box, then opens the next scene.
    void TellNotices();
    static bool HasSave();
    // Runs a step that writes the save; a disk that refuses it gets a message and a retry instead.
    bool Guarded(const std::function<void()>& step);
    // The error, when there is one, goes to the log; the player reads why in words of the texts.
    void ShowStorageTrouble(RefusalWords why, std::string_view error = {});
    void Restart();
    void OpenSavedRun(GameMode mode);
    void SetBar(float value);
    float SecondsSincePhaseStart() const;
};
