#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/records/sign_in_record.h"
#include "engine/core/callback.h"
#include "engine/scene/prefab.h"
#include "foundation/singletons/singleton_popup.h"

class ItemReward;
class PerkLevelInfo;
class UiButton;
class UiLabel;
class UiToggle;
struct OfferData;
enum class GameMode;
namespace ExternalModules::LoginManager {
struct LoginFirebaseResult;
}

// The pause menu of a run: sound, music and vibration, the perks the hero owns, the loot so far, the links, and the
// way out of the level. Opening it pauses the run and hiding it resumes it.
class PopupSettingInGame : public SingletonPopup<PopupSettingInGame> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupSettingInGame";
    static PopupSettingInGame& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupSettingInGame"); }
    static constexpr int kPerkRows = 6;

    void OnCreate() override;

    // Opens the menu; with isInGame the run pauses.
    static void ShowSettings(bool isInGame);
    // The exit and link buttons for the tutorial or not.
    static void UpdateOntutorial(bool isOnTut);
    // True while the menu is not up.
    static bool CanShowSetting();
    // Hides the menu when it exists, and so resumes the run.
    static void HideIfShown();

    using SingletonPopup::Show;
    void Hide() override;
    void RemovePopup() override;

    void OnClickExit();
    void OnClickActionButton(const std::string& action);
    void ClickLoginCall();
    void ClickItemAction(ItemReward& card);
    // Fills a grid with a card for each item of the bundle.
    void Show(const Shared<OfferData>& data, Node& grid, bool hide_text, Action<ItemReward&> clickItemAction);
    void ReloadActivePerks() {}

    // Ends the run without a result and goes home on the mode's tab.
    static void DoExit();
    // Applies what the backend answered to an account link. The run goes on unless the game reloads: in the
    // tutorial there is no exit, so a stopped run would leave the player stuck.
    void OnLinkResult(const ExternalModules::LoginManager::LoginFirebaseResult& result,
                      ExternalModules::LoginManager::LoginData record, bool vendor);
    // Restarts at the splash once the account has changed under the run.
    void GoToFlashScreen();

    Ref<UiToggle> m_ToggleSound, m_ToggleMusic, m_ToggleVibrate;
    Ref<UiButton> m_BtnExitBattle;
    Ref<Node> btnLinkAccount;
    Ref<Node> m_PanelActivePerks, m_PanelPassivePerks;
    Ref<Node> m_ItemLootsContainer;
    // Shown in place of rows or cards while there are none.
    Ref<Node> m_NoActivePerks, m_NoPassivePerks, m_NoLoot;
    std::vector<Ref<PerkLevelInfo>> m_ListActivePerkInfo, m_ListPassivePerkInfo;
    Prefab<ItemReward> m_ItemRewardPref;
    std::vector<Ref<ItemReward>> m_ItemRewardList;

private:
    void ShowPopup(bool isInGame);
    void ShowPerkRows();
    void ShowLoot();
    void SetMusicMuted(bool muted);
    void SetSoundMuted(bool muted);
    void SetVibration(bool on);
    Routine LinkAccount();
    Routine SignInWithServer(ExternalModules::LoginManager::LoginData record, bool vendor);
    void OnVendorSignedIn(int attempt, std::optional<ExternalModules::LoginManager::LoginData> record);
    void StopRunForReload();
    void EndLink();

    int m_VendorAttempts = 0;
    int m_VendorWaiting = 0;  // the vendor sign-in whose answer is awaited, 0 for none
};
