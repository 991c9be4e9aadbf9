#pragma once

#include <string>
#include <vector>

#include "data/rewards/base_response.h"
#include "engine/time/date_time.h"

struct DBMail;
struct OfferData;

// The backend's answers about mail, gift codes and referrals. Reading, claiming and deleting mail, entering a
// referral code and sending feedback answer a bare BaseResponse.

struct V2_GetMailResponse : BaseResponse {
    std::vector<Shared<DBMail>> data;

    GV_FIELDS_AFTER(BaseResponse, data);
};

struct GetGiftCodeData {
    int id = 0;
    std::string giftcode;
    std::string event_code;
    int max_users = 0;
    Shared<OfferData> reward;
    int status = 0;
    DateTime time_from;
    DateTime time_to;
    std::string gift_type;
    int gift_code_type = 0;

    GV_FIELDS(id, giftcode, event_code, max_users, reward, status, time_from, time_to, gift_type, gift_code_type);
};
using V2_GetGiftCodeResponse = DataResponse<GetGiftCodeData>;

// How many friends the player referred successfully.
struct RefListData {
    int number = 0;

    GV_FIELDS(number);
};
using V2_GetRefListResponse = DataResponse<RefListData>;
