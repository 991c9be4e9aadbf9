#pragma once

// Why the backend or the rules refused something. The numbers travel on the wire and name the texts in the
// "ErrorCode" category; two pairs share one.
namespace ErrorCode {

// An exchange that gave no usable answer.
inline constexpr int NO_ANSWER = -1;
// An answer that came, which the device could not write, as on a full disk.
inline constexpr int NOT_SAVED = -2;
// A store purchase that the player cancelled on the store's sheet: nothing was charged, and nothing needs saying.
inline constexpr int PURCHASE_CANCELLED = -3;

inline constexpr int NONE = 0;
inline constexpr int AUTHENTICATION_ERROR = 1;
inline constexpr int SERVER_ERROR = 2;
inline constexpr int ALREADY_LOGIN_ANOTHER_DEVICE = 3;
inline constexpr int TOKEN_INVALID = 4;
inline constexpr int PLAYER_NOT_FOUND = 5;
inline constexpr int NO_PLAYER = 8;
inline constexpr int EQUIPMENT_NOT_ENOUGH_GOLD = 7;
inline constexpr int EQUIPMENT_NOT_ENOUGH_SHARD = 9;
inline constexpr int EQUIPMENT_NOT_ENOUGH_MATERIAL = 10;
inline constexpr int EQUIPMENT_LEVEL_LIMIT = 11;
inline constexpr int EQUIPMENT_LEVEL_LOWEST = 11;
inline constexpr int LOGIN_NOT_EXIST = 12;
inline constexpr int NOT_ENOUGH_MERGE_EQUIPMENT = 13;
inline constexpr int EQUIPMENT_NOT_OWNED = 14;
inline constexpr int MERGE_NOT_MATCHING = 15;
inline constexpr int EQUIPMENT_CHANGED = 16;
inline constexpr int STONE_NOT_FOR_SOCKET = 17;
inline constexpr int RUBY_NOT_ENOUGH = 26;
inline constexpr int USERNAME_EXIST = 27;
inline constexpr int EQUIPMENT_ROOM_LEVEL_LIMIT = 28;
inline constexpr int HERO_ALREADY_FULLY_UPGRADE = 29;
inline constexpr int MD5_CHECK_FAILED = 30;
inline constexpr int EQUIPMENT_HERO_NOT_UNLOCK = 31;
inline constexpr int HERO_LEVEL_UP_NOT_ENOUGH_GOLD = 32;
inline constexpr int HERO_LEVEL_UP_NOT_ENOUGH_ELEMENT = 33;
inline constexpr int HERO_LEVEL_UP_NOT_ENOUGH_MEDAL = 34;
inline constexpr int HERO_NOT_ENOUGH_SHARD = 35;
inline constexpr int HERO_LEVEL_MAX = 36;
inline constexpr int HERO_EVOLVE_LOCKED = 37;
inline constexpr int HERO_EVOLVE_REACH_MAX = 39;

inline constexpr int FB_TOKEN_INVALID = 123;
inline constexpr int FB_ALREADY_LOGIN = 124;

inline constexpr int MISSION_NOT_FOUND = 201;
inline constexpr int ACT_NOT_FOUND = 202;
inline constexpr int MISSION_NOT_STARTED = 203;

inline constexpr int CHEST_NOT_FOUND = 301;
inline constexpr int CHEST_ALREADY_OPENED = 302;
inline constexpr int CHEST_WRONG_TYPE = 303;
inline constexpr int CHEST_WRONG_NUM = 304;
inline constexpr int CHEST_NOT_ENOUGH_RUBY = 305;
inline constexpr int CHEST_TIME_INVALID = 306;
inline constexpr int CHEST_FREE_OVER_QUOTA = 307;
inline constexpr int CHEST_FREE_TIME_NOT_ENOUGH = 308;

inline constexpr int SHOP_WRONG_TYPE = 500;
inline constexpr int SHOP_NOT_ENOUGH_RUBY = 501;
inline constexpr int SHOP_FREE_TIME_LIMIT = 502;
inline constexpr int SHOP_NOT_ENOUGH_GOLD = 507;
inline constexpr int SHOP_NOT_ENOUGH_KEY = 508;
inline constexpr int MERCHANT_NOT_ENOUGH_GOLD = 508;
inline constexpr int MERCHANT_NOT_ENOUGH_RUBY = 509;

inline constexpr int OFFER_ITEM_NOT_FOUND = 700;
inline constexpr int OFFER_ITEM_NOT_ACTIVE = 701;

inline constexpr int ROOM_NOT_ENOUGH_GOLD = 802;
inline constexpr int ROOM_RUBY_NOT_ENABLE = 804;
inline constexpr int ROOM_NOT_ENOUGH_RUBY = 806;

inline constexpr int DAILY_MISSION_NOT_FOUND = 900;
inline constexpr int DAILY_MISSION_UNKNOWN_OPEN_TYPE = 901;
inline constexpr int DAILY_MISSION_NOT_ENOUGH_RUBY = 902;
inline constexpr int DAILY_MISSION_RUBY_NOT_ENABLE = 903;
inline constexpr int DAILY_MISSION_ADS_NOT_ENABLE = 904;
inline constexpr int DAILY_MISSION_ALREADY_COMPLETE = 905;
inline constexpr int DAILY_MISSION_TASK_NOT_COMPLETE = 906;
inline constexpr int DAILY_MISSION_NOT_COMPLETE = 907;

inline constexpr int CHALLENGE_MISSION_NOT_FOUND = 1000;
inline constexpr int CHALLENGE_MISSION_NOT_STARTED = 1001;
inline constexpr int CHALLENGE_MISSION_LIMIT_DAY = 1002;
inline constexpr int CHALLENGE_MISSION_NOT_ENOUGH_TICKET = 1003;
inline constexpr int CHALLENGE_NOT_NONE_TICKET = 1004;
inline constexpr int CHALLENGE_PLAYER_NOT_IN_TOP = 1005;
inline constexpr int CHALLENGE_TOP_REWARD_RECEIVED = 1006;
inline constexpr int CHALLENGE_TOP_REWARD_NOT_FOUND = 1007;
inline constexpr int CHALLENGE_MAX_AD_TIME = 1008;
inline constexpr int CHALLENGE_MISSION_NOT_UNLOCK = 1009;

inline constexpr int CONFIG_NOT_AUTHORIZED = 1100;

inline constexpr int ASSIGNMENT_NOT_FOUND = 1200;
inline constexpr int HERO_BUSY = 1201;
inline constexpr int ASSIGNMENT_REACH_LIMIT = 1202;
inline constexpr int ASSIGNMENT_SLOT_BUSY = 1203;
inline constexpr int ASSIGNMENT_TIME_NOT_ENOUGH = 1204;
inline constexpr int ASSIGNMENT_RUBY_NOT_ENOUGH = 1205;
inline constexpr int ASSIGNMENT_COULD_NOT_RESET = 1206;

inline constexpr int QUARROW_MISSION_NOT_FOUND = 1300;
inline constexpr int QUARROW_BOOST_NOT_ENOUGH_RUBY = 1301;

inline constexpr int GIFT_CODE_INVALID = 1400;
inline constexpr int GIFT_CODE_ALREADY_RECEIVE = 1401;

inline constexpr int WATCH_ADS_CONFIG_NOT_FOUND = 1500;

inline constexpr int EVENT_NO_ATTEMPT_LEFT = 1600;
inline constexpr int EVENT_NOT_ENOUGH_STAMINA = 1601;
inline constexpr int EVENT_NO_RECHARGE_LEFT = 1602;
inline constexpr int EVENT_CLOSED = 1603;
inline constexpr int EVENT_NOT_ENOUGH_RUBY = 1604;
inline constexpr int EVENT_NOT_ENOUGH_EVENT_COIN = 1605;

inline constexpr int STRIKE_MISSION_NOT_FOUND = 1700;
inline constexpr int STRIKE_BOOST_NOT_ENOUGH_RUBY = 1701;

inline constexpr int STAMINA_NOT_FOUND = 1800;
inline constexpr int STAMINA_REACH_LIMIT = 1801;
inline constexpr int STAMINA_NOT_ENOUGH = 1803;

inline constexpr int REVIVE_RUBY_NOT_ENOUGH = 1900;

inline constexpr int ARENA_NOT_ENOUGH_GOLD = 2000;
inline constexpr int ARENA_NOT_ENOUGH_ARENA_TOKEN = 2001;
inline constexpr int ARENA_NOT_ENOUGH_RUBY = 2002;

inline constexpr int UPGRADE_NOT_ENOUGH_GOLD = 3000;
inline constexpr int UPGRADE_NOT_ENOUGH_LEVEL = 3001;
inline constexpr int UPGRADE_NOT_ENOUGH_RUNE = 3002;
inline constexpr int UPGRADE_NO_UPGRADES = 3003;

inline constexpr int SKIN_NOT_ENOUGH_BUTTON = 4000;
// A skin whose rarity has no price or no shard count: it cannot be bought.
inline constexpr int SKIN_NOT_ON_SALE = 4001;
// A shard count of a hero's unlock or evolution that is missing or below 1: it would cost nothing, or pay shards back.
inline constexpr int HERO_SHARDS_NOT_SET = 4002;
// A hero level whose gold, rubies or hero material are missing or below 0: it would cost nothing, or pay back.
inline constexpr int HERO_LEVEL_UP_PRICE_NOT_SET = 4003;

inline constexpr int MINI_EVENT_NOT_FOUND = 5000;
inline constexpr int MINI_EVENT_NOT_MEET_REQUIREMENT = 5001;
inline constexpr int MINI_EVENT_END = 5002;

}  // namespace ErrorCode
