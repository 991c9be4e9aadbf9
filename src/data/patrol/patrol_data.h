#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"

// How a quick patrol is paid. Rubies use up the stamina allowance.
GV_ENUM(QuickPatrolType, Stamina, Ad, Ruby);

// The player's idle patrol: when it set out, the quick patrols left today and the heroes sent along. Made plain, it
// reads no clock, since the local backend reads saves on threads of its own; a patrol that sets out now is Start()'s.
struct PatrolData {
    int count_claim_normal = 0;
    int count_quick_claim_ad = 0;
    int count_quick_claim_stamina = 0;
    int count_quick_claim_ruby = 0;
    DateTime last_receive;  // the running patrol's start
    DateTime time_reset_quick_patrol;
    int quick_patrol_time_left_stamina = 3;
    int quick_patrol_time_left_ad = 1;
    float bonus_patrol_rate = 0;  // 0.25 pays a quarter more
    std::vector<std::string> list_hero_patrol;

    GV_FIELDS(count_claim_normal, count_quick_claim_ad, count_quick_claim_stamina, count_quick_claim_ruby, last_receive,
              time_reset_quick_patrol, quick_patrol_time_left_stamina, quick_patrol_time_left_ad, bonus_patrol_rate,
              list_hero_patrol);

    // Sets out now.
    static Shared<PatrolData> Start();

    void SetReceiveTime();
    void SetReceiveTime(DateTime time) { last_receive = time; }
    // Refills both allowances.
    void ResetQuickPatrol();
    void ResetPatrol();

    int CountQuickClaim() const { return count_quick_claim_ad + count_quick_claim_stamina + count_quick_claim_ruby; }
    int CountTotalClaim() const { return count_claim_normal + CountQuickClaim(); }
};
