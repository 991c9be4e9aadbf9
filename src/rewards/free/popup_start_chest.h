#pragma once

#include <string>

#include "foundation/singletons/singleton_popup.h"

class ChestAnimation;
class GachaBoxItem;

// A chest on the home screen that one ad opens, offered now and then as its ad box allows.
class PopupStartChest : public SingletonPopup<PopupStartChest> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Mediation/PopupStartChest";

    static PopupStartChest& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupStartChest"); }
    PopupStartChest() { m_CountsInHome = true; }

    // Shows the chest when the player's level and the ad box allow it; true when shown.
    static bool CheckShowReward();
    void Show() override;
    void ClickWatchAd();
    void ClosePopup();

    Ref<GachaBoxItem> itemGachaBox;
    std::string _gachaBox;
    // Drawn as the loot table's chest.
    Ref<ChestAnimation> m_Chest;
};
