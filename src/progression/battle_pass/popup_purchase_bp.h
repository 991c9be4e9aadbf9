#pragma once

#include "data/battle_pass/battle_pass_rows.h"
#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"

class GachaBoxItem;
class UiImage;
class UiLabel;

// The offer of one of the two passes for the season: its name, price and the season's time left, everything its track
// pays over the whole season, and the buy button. The pass is taken through the store's purchase and recorded for the
// running season; the battle pass then shows its track open at once.
class PopupPurchaseBP : public SingletonPopup<PopupPurchaseBP> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/BattlePass/PopupPurchaseBP";
    static PopupPurchaseBP& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupPurchaseBP"); }
    static void ShowPurchaseBP(bool is_promax) { getInstance().Prepare(is_promax); }

    PopupPurchaseBP() { m_CountsInHome = true; }
    void Show() override;
    void UpdateBPBoost();
    void UpdateTime();
    void ClickPurchase();
    void ClickGuideInfo();

    Ref<UiImage> bg_top, icon;
    Ref<UiLabel> txtSeasonTime, txtPrice, txtPassName;
    Ref<GachaBoxItem> gachaBoxItem;
    Shared<DBBattlePassSeason> _battlePassSeason;
    bool is_promax = false;
    BPRewardType rewardType = BPRewardType::Premium;

private:
    void Prepare(bool promax);
    Task<> Purchase();
    bool m_Buying = false;
};
