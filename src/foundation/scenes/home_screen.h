#pragma once

#include <string>

#include "engine/core/callback.h"

enum class GameFeature;
enum class ShopCategory;

// The home scene as the screens below home reach it: they have it look again at a feature's button or badge, press one
// of its buttons or open the shop. SceneHome is one, and home registers before main how the live one is found, how
// the player is taken to a feature or a go-to target, how home is opened and how the player is signed out.
class HomeScreen {
public:
    virtual ~HomeScreen() = default;

    virtual void CheckShowShop(ShopCategory category) = 0;
    virtual void DoStartTrialMission() = 0;
    virtual void CheckNotiFeatures() = 0;
    virtual void CheckNotiFeature_Shop() = 0;
    virtual void CheckStatusFeature_DailyEvent() = 0;
    virtual void CheckStatusFeature_BeginnerChallenge() = 0;
    virtual void CheckStatusFeature_PiggyBank() = 0;
    virtual void CheckNotiFeature_FirstPurchaseReward() = 0;
    virtual void CheckNotiFeature_Loadout() = 0;
    virtual void CheckNotiFeature_Loadout(bool canFuseEquipment, bool canFuseAlchemy, bool canUpgradeHero,
                                          bool canEquipAlchemy) = 0;
    virtual void CheckNotiFeature_Inventory() = 0;
    virtual void CheckNotiFeature_DailyQuest() = 0;
    virtual void OnClickGrowthFund() = 0;
    virtual void OnClickFeature_LimitedOffer() = 0;
    virtual void OnClickOfferGold() = 0;
    virtual void OnClickSeasonEventOffer() = 0;
    virtual void CheckMail(Action<> onLoadMailDone) = 0;

    struct Hooks {
        HomeScreen* (*live)() = nullptr;
        void (*goToFeature)(GameFeature feature) = nullptr;
        void (*open)(const std::string& fromScene, const std::string& toTab) = nullptr;
        bool (*canGoTo)(const std::string& goTo) = nullptr;
        void (*goTo)(const std::string& goTo) = nullptr;
        void (*signOut)() = nullptr;
    };
    static void Register(const Hooks& hooks);

    // The live home scene, or none.
    static HomeScreen* Live();
    // Takes the home scene to the feature; nothing without a home scene, but for stamina.
    static void GoToFeature(GameFeature feature);
    // Goes home, as arriving from that scene and on that tab (empty for the plain home screen).
    static void Open(const std::string& fromScene, const std::string& toTab);
    // The go-to targets of notices and mail ("shop", "battle_pass", ...): whether the player may go there yet, and the
    // way there.
    static bool CanGoTo(const std::string& goTo);
    static void GoTo(const std::string& goTo);
    // Signs the player out as the settings do, when the server says another device holds the account.
    static void SignOut();
};
