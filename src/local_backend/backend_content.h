#pragma once

#include <string_view>
#include <vector>

#include "backend/records/community_answers.h"
#include "backend/records/endless_answers.h"
#include "data/mail/db_mail.h"

// When endless seasons begin and how long each lasts: season n begins (n - 1) lengths after the first.
struct EndlessSeasonPlan {
    DateTime first_start;  // UTC
    int days = 14;

    GV_FIELDS(first_start, days);

    // The season under way at `now`, numbered from 1; before the first, the first.
    EndlessSeasonInfoData SeasonAt(DateTime now) const;
    EndlessSeasonInfoData Season(int number) const;
};

// A climber of the endless league who is no account here: the league is never empty of others.
struct EndlessRival {
    std::string username;
    std::string avatar;  // a picture's address, or the path of one that the backend draws itself ("/images/...")
    int floor = 0;
    float time_play = 0;
    std::vector<EndlessHeroInfo> team_formation;
    Shared<EndlessWeaponInfo> weapon;

    GV_FIELDS(username, avatar, floor, time_play, team_formation, weapon);
};

// What the local backend hands out that the game's tables do not hold: the mails that every player receives, the
// gift codes that can be redeemed, the endless seasons and the league's other climbers. Read from
// "local_backend/content.json".
struct BackendContent {
    std::vector<DBMail> mails;
    std::vector<GetGiftCodeData> gift_codes;
    EndlessSeasonPlan endless_seasons;
    std::vector<EndlessRival> endless_rivals;

    GV_FIELDS(mails, gift_codes, endless_seasons, endless_rivals);

    // Throws JsonError, naming the field, for content that does not fit.
    static BackendContent Parse(std::string_view json);
    // Adds the mails and gift codes of a tester's content; its seasons and rivals are not taken.
    void Add(BackendContent more);
};
