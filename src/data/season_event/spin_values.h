#pragma once

#include <string>

// Plain values that go with the tables of db_season_spin.h, and like them serve no rule.

struct SpinItem {
    std::string des_code;
    int id = 0;
    int count = 0;
    int daymatch = 0;

    // Counts once until the match is reset.
    void SetDayMatch() {
        if (daymatch != 0) return;
        ++count;
        daymatch = 1;
    }
    void ResetDayMatch() { daymatch = 0; }
};

struct SpinPrice {
    std::string event_code;
    int roll_count = 0;
    int price = 0;
    int id = 0;
    int level = 0;
};

struct PuzzleItem {
    std::string name_code;
    int id = 0;
    int amount = 1;

    void UpdateAmount(int change) { amount += change; }
};
