#pragma once

#include <string>

#include "engine/core/shared.h"

struct DBShopItem;
class OfferWindow;

// A pack of gold sized to what the player lacked. A gear upgrade refused for gold picks the pack: the first tenth row
// of the upgrade price table whose price is at least ten times the shortfall (else the last row), whose level names
// the shop row "OfferGold_<level>". From then on the offer shows while the account level is high enough, packs are
// left to take and its window ("offer_gold") is open; a closed window drops the pack. All of it changes the game data
// in memory, for the next save.
namespace OfferGoldUtils {

inline constexpr char kKey[] = "offer_gold";

OfferWindow Window();
// Picks and stores a pack for a shortfall of `gold_need`, unless one is set.
void CheckValidOfferGold(int gold_need);
bool CanShowOfferGold();
// May drop the pack, when its window has closed.
bool CheckShouldShow();
bool CheckGoldOfferTimeAvail();
// None without a pack or its row.
Shared<DBShopItem> GetShopItem();
std::string GetTimeRemainDisplay();

int GetCurrentOfferGoldPack();
// Only while no pack is set and packs are left to take.
void SetCurrentOfferGoldPack(int gold_pack);
void RemoveOfferGoldPack();
int GetCurrentBuyCount();
void SetCurrentBuyCount(int count);

}  // namespace OfferGoldUtils
