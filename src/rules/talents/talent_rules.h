#pragma once

#include "engine/core/shared.h"
#include "rules/frame/responses.h"

struct DBPlayerUpgrade;
struct DBUpgrade;

// Talents are bought one purchase at a time, and each purchase raises a talent drawn at random among those that can
// still grow, unless the price row of that purchase forces one. Every fifth purchase also takes a rune.
struct UpgradeStatus {
    bool require_rune = false;
    int number = 0;  // how many purchases came before
    bool can_upgrade = false;
    bool can_free_ad_upgrade = false;
    int price_gold = 0;
    int price_ruby = 0;  // a purchase with a ruby price costs no gold
    int price_rune = 1;
    int error_code = 0;
    Shared<DBUpgrade> nextUpgrade;  // the level that the purchase reaches
};

struct UpgradeData {
    Shared<DBPlayerUpgrade> player_upgrade;
};
using UpgradeResponse = DataResponse<UpgradeData>;

namespace OfflineLogic {

// Draws the talent anew at each call, and may put the free ad purchase on offer, which the next save stores. A
// purchase number without a price row is past the last purchase.
UpgradeStatus CheckUpgradeStatus();
// The talent's next level; a random one when no talent has that name; none when it is fully upgraded.
Shared<DBUpgrade> GetForceUpgrade(const std::string& upgradeName);
// Every talent that can still grow is as likely. None when all are full.
Shared<DBUpgrade> GetNextRandomUpgrade();
Shared<DBUpgrade> ForceRandomUpgrade();
// Applies exactly the talent that the status names. A refusal says what is missing.
UpgradeResponse DoUpgrade(const UpgradeStatus& status);

}  // namespace OfflineLogic
