#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/reflect/enum.h"
#include "foundation/singletons/singleton_popup.h"

struct DBShopItem;
struct SeasonEventConfigModel;
class EventOfferItem;
class RemoteImage;
class SeasonEventSpecialOfferItem;
class UiLabel;

// The season's offers on two tabs: the limited packs and the special offers that the season names, each sold up to
// its limit this season through the shop's buy flow. A purchase counts once, when it is granted; a special offer that
// would sell remove-ads to a player who has it stays hidden.
class PopupSeasonEventOffer : public SingletonPopup<PopupSeasonEventOffer> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/PopupSeasonEventOffer";
    GV_NESTED_ENUM(EventOfferTab, LimitedOffers, SpecialOffers);

    static PopupSeasonEventOffer& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupSeasonEventOffer");
    }
    static void ShowSeasonEventOffer() { getInstance().Show(); }
    // Home's own opening of the offers while the season's button shows, at most once every
    // "minute_between_2_season_event_offer" minutes; true when it opens them.
    static bool TriggerOffer();
    // The offers after the server's time, once the season runs.
    static void OnClickSeasonEventOffer();

    PopupSeasonEventOffer() { m_CountsInHome = true; }
    void Show() override;
    void OnClickTab_LimitedOffer() { ShowTab(EventOfferTab::LimitedOffers); }
    void OnClickTab_SpecialOffer() { ShowTab(EventOfferTab::SpecialOffers); }
    void ShowTab(EventOfferTab tab);
    void UpdateUI();

    Ref<UiLabel> txtTitle, txtTimer;
    // The season's own pictures, over the shipped ones.
    Ref<RemoteImage> m_ImgDeco, m_ImgBotBG, m_ImgPopupBG;
    Ref<Node> offerHolder, specialOfferHolder, m_PanelLimitedOffer, m_PanelSpecialOffer, m_TabLimitedOffer,
        m_TabSpecialOffer, m_Tabs;
    std::vector<Ref<EventOfferItem>> listOffer;
    std::vector<Ref<SeasonEventSpecialOfferItem>> listSpecialOffer;
    Shared<SeasonEventConfigModel> m_SeasonEventConfig;
    EventOfferTab m_CurrentTab = EventOfferTab::LimitedOffers;
    bool first_load = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildLists();
    void OnClickBuy(Shared<DBShopItem> row);
    Task<> Buy(Shared<DBShopItem> row);
    void CheckTime();
};
