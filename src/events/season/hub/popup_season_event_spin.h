#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "foundation/singletons/singleton_popup.h"

struct SeasonEventConfigModel;
class EventDailyQuestPanel;
class SeasonEventBattlePanel;
class SeasonEventCheckinPanel;
class SeasonEventExchangePanel;
class SeasonEventLotteryPanel;
class SeasonEventQuestItem;
class SeasonEventSpinPanel;
class SeasonEventSpinPanel2;
class RemoteImage;
class UiLabel;

// The season event's hub: its name, what it is about and the time left, the tokens and coins held, and seven tabs over
// one holder: the season's missions, its wheel (of one layout or the other) or its lottery, its battle, the daily
// quests, the check-in and the coin exchange. A tab's panel is made the first time it is opened, under the loading
// overlay, and kept.
//
// While the wheel or the lottery turns the hub keeps its tab and stays open. It closes itself once the season is over.
class PopupSeasonEventSpin : public SingletonPopup<PopupSeasonEventSpin> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/PopupSeasonEventSpin";
    GV_NESTED_ENUM(EventTab, Missions, Spin, Battle, DailyQuest, Checkin, Exchange, Lottery);
    GV_NESTED_ENUM(SpinType, spin1, spin2);

    static PopupSeasonEventSpin& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupSeasonEventSpin");
    }
    // The hub, when it has been made.
    static PopupSeasonEventSpin* instance();

    PopupSeasonEventSpin() { m_CountsInHome = true; }
    void Show() override;
    void Hide() override;

    void OnClickTabMissions() { OnClickTab(EventTab::Missions); }
    void OnClickTabSpin() { OnClickTab(EventTab::Spin); }
    void OnClickTabBattle() { OnClickTab(EventTab::Battle); }
    void OnClickTabDailyQuest() { OnClickTab(EventTab::DailyQuest); }
    void OnClickTabCheckin() { OnClickTab(EventTab::Checkin); }
    void OnClickTabExchange() { OnClickTab(EventTab::Exchange); }
    void OnClickTabLottery() { OnClickTab(EventTab::Lottery); }
    void OnClickTab(EventTab tab);
    void ShowTab(EventTab tab);
    void ShowDefaultTab();

    void UpdateCurrency(bool updateEventCoin);
    void UpdateNoti();
    void UpdateUIMissions();
    // The wheel of the season's layout, when it has been made: a lottery season has none.
    void UpdateUISpin();
    bool IsSeasonEventMiniGamePlaying() const;
    // The battle panel, when it has been made.
    void UpdateUIBattle();
    void OnClickBuyX2EventToken();
    void OnClickPlayBattle();
    // A tester's shortcut, offered to testers only: 100 tokens.
    void TestAddEvenToken();
    SpinType GetSpinType() const;

    EventTab currentTab = EventTab::Spin;
    Shared<SeasonEventConfigModel> m_SeasonEventConfig;
    Ref<UiLabel> txtTitle, txtDesc, txtTimeRemain, txtTokenCount, txtEventCoinCount;
    // The season's own pictures, over the shipped ones.
    Ref<RemoteImage> m_ImgTopBG, m_ImgBotBG, m_ImgPopupBG;
    Ref<Node> m_TargetMoveEventToken, panelHolder, missionsPage, btnTest;
    // By EventTab.
    std::array<Ref<Node>, 7> tabs;
    Ref<Node> panelSpin;
    Ref<SeasonEventSpinPanel> panelSpin1;
    Ref<SeasonEventSpinPanel2> panelSpin2;
    Ref<SeasonEventLotteryPanel> panelLottery;
    Ref<SeasonEventBattlePanel> panelBattle;
    Ref<EventDailyQuestPanel> panelDailyQuest;
    Ref<SeasonEventCheckinPanel> panelCheckin;
    Ref<SeasonEventExchangePanel> panelExchange;
    Ref<Node> missionHolder;
    std::vector<Ref<SeasonEventQuestItem>> listQuestItem;
    // The language that its texts and panels were made in.
    std::string m_Language;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitPopup();
    // A hub kept from before the player chose another language: its panels go, to be made again in the new one.
    void DropPanelsOfOtherLanguage();
    void UpdateMiniGames();
    void BuildMissions();
    // Under the loading overlay, from the next frame; the tab shows once its panel is there.
    void LoadSeasonEventPanelAsync(EventTab tab);
    bool LoadPanel(EventTab tab);
    Ref<Node> PanelOf(EventTab tab) const;
    void CheckEventRemainTime();
    int m_SecondsSinceText = 0;
    EventTab m_LoadingTab = EventTab::Spin;
};
