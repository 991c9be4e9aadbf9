#pragma once

#include <string>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class UiButton;
class UiImage;
class UiLabel;

// The second life offered when the hero falls: a ticket, rubies or an advert, within a countdown on real time. It
// revives nobody itself; it tells the run scene what happened. Each offer is a fresh instance, removed when it ends.
//
// While a payment, an advert or the ruby top-up is under way the countdown is held: it neither counts nor runs out,
// so a player who started paying at 0 is not failed behind the advert.
class PopupRevive : public SingletonPopup<PopupRevive> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupRevive";
    static PopupRevive& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupRevive"); }

    using SingletonPopup::Show;
    // Every mode but endless. `reviveCount` is the run's paid revives so far.
    void Show(const std::string& location, Action<> onReviveSuccess, Action<> onReviveFail, Action<> onReviveSkip,
              int timeCount, int reviveCount);
    // The endless offer: rubies only, priced by floor.
    void ShowEndless(const std::string& location, Action<> onReviveSuccess, Action<> onReviveFail,
                     Action<> onReviveSkip, int timeCount, int reviveCount);
    void Hide() override;

    void ClickRevive();
    void ClickRuby();
    void ClickWatchAds();
    void OnShopClose();
    void OnCloseRubyPopup();
    void OnReviveSkip();
    void OnRequestReviveSuccess();
    void OnRequestReviveFail();

    // The ruby price of a story world, or of any other mode, before the spender's rise.
    static int StoryPrice(int world);
    static int EndlessPrice(int floor);
    // The rise from the third paid revive of a run on, for players who spend rubies.
    static int RaisedPrice(int price, int reviveCount);

    Ref<UiLabel> m_LbCoolDown, m_LbMsg;
    // The dial round the count, full when the offer opens, empty when it runs out.
    Ref<UiImage> m_CountDownRing;
    Action<> m_OnReviveSuccess, m_OnReviveFail, m_OnReviveSkip;
    int m_TimeCount = 0;
    std::string m_ReviveContext = "save_me";
    bool m_PauseCountDown = false;
    Ref<UiButton> m_BtnReviveAds, m_BtnRevive, m_BtnRuby;
    Ref<UiLabel> m_LbReviveTicket, m_txtRuby;
    int ruby_require = 0;
    int revive_count = 0;
    std::string _location;
    int time_count = 0;

private:
    void Open(const std::string& location, Action<> onReviveSuccess, Action<> onReviveFail, Action<> onReviveSkip,
              int timeCount, int reviveCount);
    void ShowRubyOffer();
    void UpdateRubyLabel();
    void RestartCountDown();
    void ShowCount();
    void DrainRing();
    void OnAdFinished(bool rewarded);
    Routine CountDown();

    RoutineHandle m_CountDown;
};
