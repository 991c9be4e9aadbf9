#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/prefab.h"
#include "foundation/scenes/my_scene.h"
#include "rules/talents/talent_rules.h"

class ItemUpgrade;
class UiButton;
class UiImage;
class UiLabel;
struct DBPlayerUpgrade;

// The Talent tab: a cell for every talent, the price of the next purchase, and the buttons that buy it with gold or
// rubies (and a rune on every fifth), or for an advert. The rules pick the talent; the screen lights random cells as a
// roulette before it reveals the one raised and shows it in a popup. It builds its grid and asks for the price each
// time the tab is switched on.
class SceneUpgrade : public MyScene {
public:
    // While a purchase and its roulette run; the home's popups wait for it.
    static inline bool IS_DOING_UPGRADE = false;
    // The roulette lights at most this many cells.
    static constexpr int kRouletteSteps = 10;

    void LoadUpgrades();
    void UpdateStatus();
    void ClickUpgradeItem(Shared<DBPlayerUpgrade> upgrade);
    void ClickUpgrade();
    void ClickFreeAdUpgrade();
    void ClickSkip();
    // Lights one cell every 0.2 s of real time, no cell twice, until it has lit the smaller of ten and the cells there
    // are, or the skip button is pressed.
    Task<> DoAnimateUpgrade();
    void DoConfirmUpgrade(const DBPlayerUpgrade& upgrade);
    void DoOpenUpgrade(const Shared<DBPlayerUpgrade>& upgrade);
    // The screen is a tab of the home: neither goes anywhere.
    void Open() {}
    void OnClickBack() {}

    void OnShopClose() { UpdateStatus(); }
    void OnBuyMoreGold() { UpdateStatus(); }

    Ref<Node> m_GridHolder, m_GoldItem, m_RuneItem, m_RubyItem;
    Prefab<ItemUpgrade> m_ItemTemplate;
    std::vector<Ref<ItemUpgrade>> listItemUpgrade;
    Ref<UiLabel> m_TxtGold, m_TxtRune, m_TxtRuby, m_TxtCount, m_TxtNotEnoughLevel, m_LbNoMoreUpgrades;
    Ref<UiButton> m_BtnUpgrade, m_BtnFreeAd, m_BtnSkip;
    Ref<UiImage> m_ImgBtnUpgrade;
    UpgradeStatus _upgradeStatus;
    bool canClick = true;
    bool canSkip = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A screen that goes in the middle of a purchase holds the home's popups back no longer.
    void OnDestroy() override;

private:
    // The purchase's first and last steps: the flags and the tab bar.
    void BeginUpgrade();
    void EndUpgrade();
    // Asks the rules for the kept status; a refusal ends the purchase here, and the flow shows why.
    UpgradeResponse Grant();
    // From the granted purchase to its reveal; `byAd` lets a skip skip the reveal's delays too.
    Task<> Reveal(bool byAd);
    void OpenRaised();
    void Collect();
    void RecordUpgrade();
    void ShowRaised(bool shown);

    Shared<DBPlayerUpgrade> m_Raised;
    // Set by the skip button; a fresh one for the next roulette.
    std::shared_ptr<bool> m_Cancel = std::make_shared<bool>(false);
};
