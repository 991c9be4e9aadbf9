#pragma once

#include "data/offers/piggy_bank.h"
#include "foundation/log/log_params.h"
#include "foundation/singletons/singleton_popup.h"

class CountingLabel;
class Rig;
class UiButton;
class UiImage;
class UiLabel;
struct DBShopItem;

// The piggy bank: a bar that fills with story rounds from the level's first amount of rubies to its last, and once
// full a keep time in which its pack can be taken. Taking it, or the keep time running out while the popup is open,
// starts the next level empty.
class PopupPiggyBank : public SingletonPopup<PopupPiggyBank> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupPiggyBank";
    static PopupPiggyBank& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupPiggyBank"); }

    PopupPiggyBank() { m_CountsInHome = true; }

    // From the home button with `home_click`; `reload` tweens the bar even without new points.
    void Show(bool home_click, bool reload);
    void Show() override { Show(false, false); }
    void ClickBuy();
    void ClickClose();
    // Tester controls, shown only to testers.
    void Test_AddPiggyBankPoint();
    void Test_ResetPiggyBankPoint();

    bool IS_FULL = false;
    Ref<UiLabel> txtTitle, txtDesc, txtTimer, txtMin, txtMax;
    Ref<CountingLabel> m_LbValue;
    Ref<UiImage> imgFill;
    Ref<Node> m_BtnBuy, m_Timer, m_GoalRuby, m_CurrentPointBubble, m_LbComplete, m_TestControls;
    Ref<Rig> m_PiggyAnim;
    Ref<UiLabel> txtPrice;

private:
    void SetBtnBuyEnable(bool is_enable);
    void SetPiggyAnim(bool canGetReward);
    void SetGoalRubyDisplay(bool is_active);
    void DisplayInfo();
    void TweenProgressbar(int max_point, bool reload);
    void ShowCurrentPoint(bool is_show);
    void CheckTimePiggyBank();
    LogParams Report() const;
    // The home's bank button, after a buy or a close.
    static void RefreshHomeButton();

    PiggyBankConfig m_Config;
    Shared<DBShopItem> m_Row;
    int m_Points = 0, m_OldPoints = 0, m_Level = 0, m_Start = 0, m_End = 0, m_Value = 0, m_OldValue = 0;
    float m_Fill = 0;
    int m_Countdowns = 0;
};
