/*
 * Holds the message names as constants, so that a sender and a receiver cannot drift apart in
 * spelling unnoticed. The value is what ties a message to a receiver's method: a constant can be
 * renamed with the compiler's help, but a new value also needs every method of that name renamed.
 * The alias at the end lets code write GameEvent:: without the outer namespace.
 */
#pragma once

// The names under which screens and the economy tell each other of changes on the message bus. A receiver's method
// has the name's value, which is not always the constant's own name.
namespace GameConstants::GameEvent {

// As inline constants these are one array each for the whole program, however many sources include
// the header.
inline constexpr char EVENT_LOCALIZE_CHANGE[] = "OnLocalizeChange";
inline constexpr char EVENT_UPDATE_OFFER[] = "OnOfferUpdate";
inline constexpr char EVENT_CLOSE_OFFER[] = "OnCloseOffer";
inline constexpr char EVENT_CLOSE_NOTICE[] = "OnCloseNotice";
// No "On" in this value, so the receiving method is plain UpdateEventToken.
inline constexpr char EVENT_UPDATE_EVENT_TOKEN[] = "UpdateEventToken";
inline constexpr char EVENT_CLOSE_START_CHEST[] = "OnCloseStartChest";
inline constexpr char EVENT_CLOSE_INTER_REWARD[] = "OnCloseInterReward";
inline constexpr char EVENT_CLOSE_ENDLESS_REWARD[] = "OnCloseEndlessReward";
inline constexpr char EVENT_CLOSE_COMEBACK_GIFT[] = "OnCloseComebackGift";
inline constexpr char EVENT_MAIL_CLOSE[] = "OnMailClose";
inline constexpr char EVENT_CHEST_CLOSE[] = "OnChestClose";
inline constexpr char EVENT_SHOP_CLOSE[] = "OnShopClose";
inline constexpr char EVENT_RELOAD_EQUIPMENT[] = "OnReloadEquipment";
inline constexpr char EVENT_RELOAD_MATERIAL[] = "OnReloadMaterial";
// Singular in the constant, plural in the value: the method is OnReloadStats.
inline constexpr char EVENT_RELOAD_STAT[] = "OnReloadStats";
inline constexpr char EVENT_RELOAD_EQUIPMENT_ID[] = "OnReloadEquipmentId";
inline constexpr char EVENT_POPUP_DETAIL_CLOSE[] = "OnPopupDetailClose";
// The value repeats the constant's name, so the receiving method is itself spelt in capitals.
// EVENT_GET_NEW_HEROES below does the same.
inline constexpr char EVENT_GET_NEW_EQUIPMENTS[] = "EVENT_GET_NEW_EQUIPMENTS";
inline constexpr char EVENT_RELOAD_HERO[] = "OnReloadHero";
inline constexpr char EVENT_GET_NEW_HEROES[] = "EVENT_GET_NEW_HEROES";
inline constexpr char EVENT_GRIDVIEW_INIT[] = "OnGridViewInit";
// This value and the next also go without the "On".
inline constexpr char EVENT_UPDATE_CHALLENGE_TAB[] = "UpdateChallengeTab";
inline constexpr char EVENT_UPDATE_ARENA_TICKET[] = "UpdateArenaTicket";
inline constexpr char EVENT_ARENA_SHOP_CLOSE[] = "OnArenaShopClose";
inline constexpr char EVENT_UPDATE_RUBY_ADS_BTN[] = "OnRubyAdsUpdate";
inline constexpr char EVENT_BUY_MORE_GOLD[] = "OnBuyMoreGold";
inline constexpr char EVENT_CLICK_SHOP_MORE_GOLD[] = "OnClickShopMoreGold";
// The constants are spelt TURORIAL and the values Tutorial, so a search for one spelling finds
// only one end of the message.
inline constexpr char EVENT_TURORIAL_START[] = "OnTutorialStart";
inline constexpr char EVENT_TURORIAL_END[] = "OnTutorialEnd";
inline constexpr char EVENT_BUY_RUBY[] = "OnEventBuyRuby";
// Not the same message as ON_BUY_REMOVE_ADS below: this one's value is OnEventBuyRemoveAd, that
// one's OnBuyRemoveAds, and a method named for one does not match the other.
inline constexpr char EVENT_BUY_REMOVE_AD[] = "OnEventBuyRemoveAd";
inline constexpr char EVENT_SHOP_BUY_ITEM[] = "OnShopBuyItem";
inline constexpr char EVENT_SHOP_UPDATE_ITEM[] = "OnShopUpdateItem";
inline constexpr char EVENT_CLOSE_RUBY_POPUP[] = "OnCloseRubyPopup";
// The S of the constant is absent from the value.
inline constexpr char EVENT_SHOP_UPDATE_S_EQUIPMENT_OFFER[] = "OnShopUpdateEquipmentOffer";
inline constexpr char UPDATE_BP_TOKEN[] = "OnUpdateBPToken";
inline constexpr char SHOW_BP_REWARD[] = "OnShowBPReward";
inline constexpr char UPDATE_MONEY[] = "OnUpdateMoney";
inline constexpr char ON_BUY_REMOVE_ADS[] = "OnBuyRemoveAds";
inline constexpr char ITEM_REWARD_HIDE_INFO[] = "OnRewardHideInfo";
inline constexpr char BP_UPDATE_NOTI[] = "OnBPUpdateNoti";
// The words swap places in these two values, OnHideMail and OnReloadMail. OnMailClose, above, is a
// separate message.
inline constexpr char MAIL_HIDE[] = "OnHideMail";
inline constexpr char MAIL_RELOAD[] = "OnReloadMail";
inline constexpr char CLOSE_POPUP_NEW_WORLD[] = "OnClosePopupNewWorld";
inline constexpr char CLOSE_POPUP_ENDLESS_TOWER[] = "OnClosePopupEndlessTower";
inline constexpr char SKIN_UPDATE[] = "OnSkinUpdate";
inline constexpr char UPDATE_STAMINA[] = "OnUpdateStamina";
inline constexpr char EVENT_CLOSE_WEEKLY_GIFT[] = "OnCloseWeeklyGift";
inline constexpr char UPDATE_GROWTH_FUND[] = "OnUpdateGrowthFund";
inline constexpr char EVENT_UPDATE_MINI_EVENT[] = "OnUpdateMiniEvent";

}  // namespace GameConstants::GameEvent

namespace GameEvent = GameConstants::GameEvent;
