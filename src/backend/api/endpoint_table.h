/*
 * Holds compile-time rows that the functions of endpoints/ pass to Send together with a Call. A
 * row is filled by position as path, verb, query, tokenHeader and syncTimeOut, so a later value
 * cannot be given without those before it. What is left out means a GET with a query form, the
 * stored token and the normal wait. The row and its function must agree: the row fixes the verb,
 * the "?" and the token's place, while the function fills the matching members of Call.
 */
#pragma once

#include "backend/api/endpoint.h"

// The backend's endpoints as this client calls them. Paths carry no query of their own.
namespace APIService {

using enum Endpoint::Verb;
using enum Endpoint::Query;

// Sign-in, the account and time.
inline constexpr Endpoint API_LOGIN{"/auth/login_device"};
// Post with the default Form: the token travels in the query and the login data in the body.
inline constexpr Endpoint API_LOGIN_WITH_FB{"/auth/login_firebase", Post};
inline constexpr Endpoint API_LOGIN_WITH_FB_FIRST{"/auth/login_firebase_first", Post};
// None, because the whole request is in the body; a form filled by the caller would have no place
// in the URL.
inline constexpr Endpoint API_V2_CREATE_PLAYER{"/v2/player/create_player", Post, None};
// With tokenHeader set, the caller has to fill Call::token as well as the query's token field.
inline constexpr Endpoint API_V2_LOAD_PLAYER_DATA{"/v2/player/load_player_data", Get, Form, true};
inline constexpr Endpoint API_V2_CLEAR_PLAYER_DATA{"/v2/player/clear_player_data", Post, Form, true};
// Shares its path with API_V2_UPDATE_PLAYER_DATA further down. This row is a plain POST with the
// token in the query form, that one a hashed upload, so a change of the path concerns both.
inline constexpr Endpoint API_UPDATE_PLAYER_DATA{"/v2/player/update_player_data", Post};
inline constexpr Endpoint API_V2_CHECK_NAME{"/v2/player/check_name", Get, Form, true};
// A GET, so the new name travels in the query form and there is no body.
inline constexpr Endpoint API_CHANGE_NAME{"/player/change_name"};
inline constexpr Endpoint SERVER_TIME{"/v2/info", Get, None};

// The configuration tables.
inline constexpr Endpoint API_UPDATE_VERSION{"/server-config/update_version", Get, Form, false, true};
// Leaves syncTimeOut off, unlike the row above, so it gets the ordinary wait.
inline constexpr Endpoint API_REQUEST_VERSION{"/server-config/request_version"};

// Mail, gift codes, referrals and feedback.
inline constexpr Endpoint API_V2_GET_MAIL{"/mail/get_mail", Post, Form, true};
// The mail and gift code rows with None send the token by header alone and keep their arguments in
// the JSON body.
inline constexpr Endpoint API_V2_READ_MAIL{"/mail/read", Post, None, true};
inline constexpr Endpoint API_V2_CLAIM_MAIL_REWARD{"/mail/claim_reward", Post, None, true};
inline constexpr Endpoint API_V2_DELETE_MAIL{"/mail/delete", Post, None, true};
inline constexpr Endpoint API_V2_GET_GIFT_CODE{"/giftcode/claim", Post, None, true};
// The caller fills no form here, so the URL ends in a bare "?".
inline constexpr Endpoint API_V2_GET_REF_LIST{"/v2/number-of-referred-success"};
inline constexpr Endpoint API_V2_ENTER_REFERRAL_CODE{"/v2/enter-referral-code", Post, None};
inline constexpr Endpoint API_V2_SEND_FEEDBACK{"/v2/feedback/add_feedback", Post};

// Endless play and its leaderboards.
inline constexpr Endpoint API_V2_GET_TOP_ENDLESS{"/v2/endless/get_top"};
inline constexpr Endpoint API_V2_GET_RANK_ENDLESS{"/v2/endless/get_rank"};
inline constexpr Endpoint API_DETAIL_ENDLESS{"/endless-mode/detail"};
// Callers of a Hashed row put the token in Call::token and leave Call::query empty, since this
// verb places the token itself.
inline constexpr Endpoint API_CREATE_ENDLESS{"/endless-mode/create", Hashed};
inline constexpr Endpoint API_CREATE_ENDLESS_MODE_MATCH{"/endless-mode/create-endless-mode-match", Hashed};
// The path ends in a slash because EditEndlessTeam appends the id through Call::pathSuffix: id 42
// gives "/endless-mode/edit/42".
inline constexpr Endpoint API_EDIT_TEAM_ENDLESS{"/endless-mode/edit/", Hashed};
inline constexpr Endpoint API_GET_CURRENT_RANKING_ENDLESS{"/endless-mode/current-ranking"};
inline constexpr Endpoint API_GET_MOST_RECENT_RANKING_ENDLESS{"/endless-mode/most-recent-ranking"};
inline constexpr Endpoint API_GET_CURRENT_SEASON_ENDLESS{"/endless-mode/current-season"};

// The uploads of the update queue.
inline constexpr Endpoint API_V2_UPDATE_GAME_DATA{"/v2/game_data/update_game_data", Hashed};
inline constexpr Endpoint API_V2_UPDATE_PLAYER_DATA{"/v2/player/update_player_data", Hashed};
inline constexpr Endpoint API_V2_UPDATE_HERO{"/v2/hero/update_hero", Hashed};
// Named after the hero, but called by V2_UpdatePlayerEquipment.
inline constexpr Endpoint API_V2_UPDATE_HERO_EQUIPMENT{"/v2/hero/update_player_equipment", Hashed};
inline constexpr Endpoint API_V2_ADD_EQUIPMENT_ITEM{"/v2/equipment/add_equipment_item", Hashed};
inline constexpr Endpoint API_V2_DELETE_EQUIPMENT_ITEM{"/v2/equipment/delete_item", Hashed};
inline constexpr Endpoint API_V2_ADD_ALCHEMY_STONE_ITEM{"/v2/alchemy_stone/add_alchemy_stone_item", Hashed};
inline constexpr Endpoint API_V2_DELETE_ALCHEMY_STONE_ITEM{"/v2/alchemy_stone/delete_alchemy_stone_item", Hashed};
inline constexpr Endpoint API_V2_ADD_SHOPITEM{"/v2/shop/add_shop_item", Hashed};
inline constexpr Endpoint API_V2_ADD_OFFER_ITEM{"/v2/offer/add_offer_item", Hashed};
inline constexpr Endpoint API_V2_UPDATE_STAMINA{"/v2/stamina/update_stamina", Hashed};
inline constexpr Endpoint API_V2_ADD_PLAYER_UPGRADE{"/v2/upgrade/add_player_upgrade", Hashed};
inline constexpr Endpoint API_V2_UPDATE_PLAYER_GIFT_CODE{"/v2/giftcode/update_player_giftcode", Hashed};
inline constexpr Endpoint API_V2_RECORD_ENDLESS{"/v2/endless/record_endless", Hashed};
inline constexpr Endpoint API_V2_ADD_CHEST{"/v2/chest/add_new_chest", Hashed};
inline constexpr Endpoint API_V2_UPDATE_MISSION{"/v2/mission/update_mission", Hashed};
inline constexpr Endpoint API_V2_UPDATE_ACT{"/v2/mission/update_act", Hashed};
inline constexpr Endpoint API_V2_UPDATE_ROOM{"/v2/room/update_room", Hashed};

// Known to the backend; this client calls none of them.
inline constexpr Endpoint API_UPDATE_MEDAL{"/player/update_medal"};
inline constexpr Endpoint API_CREATE_SEASON_ENDLESS{"/endless-mode/create-season"};
inline constexpr Endpoint API_GET_CURRENT_PLAYER_ENDLESS_MODE{"/endless-mode/current-player-endless-mode"};

}  // namespace APIService
