/*
 * Shows the piggy bank's level, fill and price, and starts its purchase once it is full. Show is
 * both the opening and the refresh: it reads the saved progress again, redraws everything, and
 * runs the bar on from the points kept in the preferences at the last showing. While the bank is
 * full, CheckTimePiggyBank counts down the keep time and calls Show again when it runs out and a
 * further level exists.
 */
#include "shop/piggy_bank/popup_piggy_bank.h"

#include "data/config/game_player_prefs.h"
#include "data/save/progress.h"
#include "data/shop/shop.h"
#include "engine/animation/rig.h"
#include "engine/core/math.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/popups/toast.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/time_utils.h"
#include "foundation/widgets/counting_label.h"
#include "shop/offers/offer_popup.h"
#include "shop/purchase/shop_helper.h"
#include "shop/purchase/store_purchase.h"

using namespace OfferViews;

namespace {

constexpr char kPrefPoint[] = "piggybank_point";
constexpr char kPrefOldValue[] = "piggybank_old_value";

}  // namespace

void PopupPiggyBank::Show(bool home_click, bool reload) {
    // A popup that is already up is not opened a second time over the home, or the home's count would never fall.
    if (!IsShowing()) SingletonPopup::Show();
    // Runs before the progress is read, since a pack that has been taken moves the bank on and
    // would leave the points and level below out of date.
    DBHelper::CheckPiggyBankPurchase();
    m_OldPoints = GamePlayerPrefs::GetInt(kPrefPoint, 0);
    m_OldValue = GamePlayerPrefs::GetInt(kPrefOldValue, 0);
    const DBUserProperty& progress = DBHelper::Progress();
    m_Points = progress.piggy_bank_point;
    m_Level = progress.piggy_bank_level;
    m_Config.list_config.clear();
    m_Config.LoadConfig();
    SetText(txtTitle,
            fmt::format("{}  ({})", LanguageUtils::GetLocalizeShort("PiggyBank", LanguageCategory::GameFeatures),
                        LocaleFormat::Level(m_Level + 1)));
    ShowIf(m_TestControls, GameUtils::IsTester());
    // m_Level counts from 0, so a level equal to the number of configured levels is past the last
    // one and has no goal to read.
    if (m_Level >= std::ssize(m_Config.list_config)) return RemovePopup();
    const int goal = m_Config.list_config[m_Level].point_require;
    // GetPiggyBankReward counts levels from 1: m_Level 2 runs from the reward of level 3's
    // predecessor, level 2, to that of level 3. The first level starts at 0.
    m_Start = m_Level > 0 ? DBHelper::GetPiggyBankReward(m_Level) : 0;
    m_End = DBHelper::GetPiggyBankReward(m_Level + 1);
    IS_FULL = m_Points >= goal;
    SetBtnBuyEnable(IS_FULL);
    SetPiggyAnim(IS_FULL);
    SetGoalRubyDisplay(IS_FULL);
    SetText(txtDesc, LanguageUtils::GetLocalizeShort(IS_FULL ? "piggybank_full_desc" : "piggybank_desc",
                                                     LanguageCategory::PiggyBank));
    ShowIf(m_Timer, IS_FULL);
    if (m_LbValue) m_LbValue->SetValue(m_OldValue);
    // With 10 of 40 points and rewards from 100 to 300, filled is 0.25 and the value shown is 150
    // rubies. A goal of 0 counts as full instead of dividing by zero.
    const float filled = goal > 0 ? static_cast<float>(m_Points) / static_cast<float>(goal) : 1.0f;
    m_Value = TruncateToInt(static_cast<float>(m_Start) + filled * static_cast<float>(m_End - m_Start));
    m_Row = DBHelper::GetShopByNameCode(fmt::format("PiggyBank{}", m_Level + 1));
    if (m_Row) SetText(txtPrice, StorePurchase::PriceLabel(*m_Row));
    if (home_click) TKGameLog::LogEvent(TKGameLogCode::piggy_click_home, Report());
    DisplayInfo();
    TweenProgressbar(goal, reload);
    // Stored before CheckTimePiggyBank, which may call Show again and read these points back as
    // the old ones.
    GamePlayerPrefs::SetInt(kPrefPoint, m_Points);
    CheckTimePiggyBank();
}

LogParams PopupPiggyBank::Report() const {
    return {{"level", m_Level}, {"progress", m_Value}, {"min", m_Start}, {"max", m_End}};
}

void PopupPiggyBank::SetPiggyAnim(bool canGetReward) {
    if (!m_PiggyAnim) return;
    m_PiggyAnim->ClearTracks();
    m_PiggyAnim->Set(0, canGetReward ? "fill_full" : "idle", true);
}

// The goal's rubies stand out once the bank is full.
void PopupPiggyBank::SetGoalRubyDisplay(bool is_active) {
    if (m_GoalRuby) Tweens::Scale(*m_GoalRuby, is_active ? 1.1f : 1.0f, 0.2f);
}

// This only greys the button. Taps still arrive, and ClickBuy answers them with a toast while the
// bank is not full.
void PopupPiggyBank::SetBtnBuyEnable(bool is_enable) {
    if (!m_BtnBuy) return;
    if (const Ref<UiImage> face = m_BtnBuy->Get<UiImage>()) face->SetGrey(!is_enable);
}

void PopupPiggyBank::DisplayInfo() {
    SetText(txtMin, std::to_string(m_Start));
    SetText(txtMax, std::to_string(m_End));
}

void PopupPiggyBank::TweenProgressbar(int max_point, bool reload) {
    const float goal = static_cast<float>(std::max(max_point, 1));
    // The fill starts at the old points, so the bubble first shows the state that the player last
    // saw. The tween of an earlier Show is killed, or it would go on writing its own fill.
    m_Fill = static_cast<float>(m_OldPoints) / goal;
    if (imgFill) {
        imgFill->SetFillAmount(m_Fill);
        Tweens::Kill(*imgFill);
    }
    ShowCurrentPoint(true);
    if (m_LbValue) m_LbValue->CountTo(m_Value, 1);
    if (!reload && m_Points == m_OldPoints) return;
    const float to = static_cast<float>(m_Points) / goal;
    if (imgFill)
        Tweens::Value(*imgFill, m_Fill, to, 1, [this](float fill) {
            // m_Fill follows the tween because ShowCurrentPoint picks its label from it when the
            // bar has arrived.
            m_Fill = fill;
            if (imgFill) imgFill->SetFillAmount(fill);
        });
    CallFuncDelay::CallFunc(1, true, Bind(this, [this] {
                                ShowCurrentPoint(true);
                                GamePlayerPrefs::SetInt(kPrefOldValue, m_Value);
                            }));
}

void PopupPiggyBank::ShowCurrentPoint(bool is_show) {
    ShowIf(m_CurrentPointBubble, is_show);
    if (!is_show) return;
    // The label changes slightly before IS_FULL: with a goal of 40, 39 points fill 0.975 and read
    // as full, while buying still needs all 40.
    const bool complete = m_Fill >= 0.95f;
    ShowIf(m_LbValue ? Ref<Node>(m_LbValue->GetNode()) : Ref<Node>{}, !complete);
    ShowIf(m_LbComplete, complete);
}

void PopupPiggyBank::CheckTimePiggyBank() {
    if (!IS_FULL || !IsShowing()) return;
    const int remaining =
        DBHelper::GetPiggyBankMaxTimeKeepFull() - static_cast<int>(DBHelper::GetPiggyBankFullDuration());
    // The last level has nothing to move on to. With five rows, levels 0 to 3 are upgraded when
    // the time is up, and level 4 stays full with its timer at zero.
    if (remaining < 1 && m_Level < std::ssize(DBHelper::GetListShopItemsByCategory("PiggyBank")) - 1) {
        DBHelper::UpgradePiggyBank();
        return Show(false, true);
    }
    SetText(txtTimer, MyUtils::FormatTimeSeconds(std::max(remaining, 0)));
    // Each Show of a full bank starts a countdown of its own. The number taken here lets only the
    // newest go on: if this call holds 5 and a later one makes the count 6, this one ends quietly.
    CallFuncDelay::CallFunc(1, true, Bind(this, [this, countdown = ++m_Countdowns] {
                                if (countdown == m_Countdowns) CheckTimePiggyBank();
                            }));
}

void PopupPiggyBank::ClickBuy() {
    if (!IS_FULL) {
        Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeShort("piggy_bank_msg_click_not_full", LanguageCategory::PiggyBank), 2);
        return;
    }
    TKGameLog::LogEvent(TKGameLogCode::piggy_click_buy, Report());
    // The local reference keeps the row for the purchase, whatever closing the popup does to its
    // members. The report above is likewise taken while they still describe this bank.
    const Shared<DBShopItem> row = m_Row;
    RemovePopup();
    // The shop's own sale takes the pack and logs it; the bank moves on when it next sees the pack taken.
    if (row) ShopHelper::ClickBuy(row, false, false, {});
    RefreshHomeButton();
}

void PopupPiggyBank::ClickClose() {
    RemovePopup();
    RefreshHomeButton();
}

void PopupPiggyBank::RefreshHomeButton() {
    if (HomeScreen* home = HomeScreen::Live()) home->CheckStatusFeature_PiggyBank();
}

void PopupPiggyBank::Test_AddPiggyBankPoint() {
    if (!GameUtils::IsTester()) return;
    DBHelper::AddPiggybankPoint();
    // Showing again reads the changed progress and runs the bar from the previous points to the
    // new ones.
    Show(false, false);
}

void PopupPiggyBank::Test_ResetPiggyBankPoint() {
    if (!GameUtils::IsTester()) return;
    DBHelper::ResetPiggyBank();
    Show(false, false);
}
