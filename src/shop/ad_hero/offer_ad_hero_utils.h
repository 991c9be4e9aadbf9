#pragma once

#include <string>

#include "engine/core/shared.h"
#include "rewards/claim/claim_tail.h"

struct DBGameData;
struct DBHeroConfig;
struct HeroModel;
class OfferWindow;

// A hero for watched videos. One hero at a time is on offer, the one of the lowest `unlock_ad_level` that the
// account has reached and that was never offered before; each completed video counts a view, and the hero comes
// once the views reach the requirement of its rarity. A hero whose window lapses first is retired unclaimed.
namespace OfferAdHeroUtils {

inline constexpr char kKey[] = "offer_ad_hero";

OfferWindow Window();
// The gate (switch, best world, level), then picks a hero when none is on offer, and a new one when the window
// has lapsed; true while a window is open.
bool CheckShouldShow();
// CheckShouldShow, a hero on offer and views left to watch.
bool CanShowAdHero();
// None when the hero table lacks the hero on offer.
Shared<DBHeroConfig> GetCurrentAdHero();
Shared<HeroModel> GetCurOfferHeroData();
// The views that the hero on offer needs; -1 without its row, or for a rarity that has no requirement.
int GetAdHeroViewRequirement(const DBGameData& gameData);
int GetViews();
// Offers the next hero, saves and queues the upload; nothing when no hero is left.
void SetNewOfferHero();
// Retires the hero on offer for good and starts the window again; saves and queues the upload.
void RemoveOfferAdHero();
// The same, on the given game data, without saving.
void RemoveOfferAdHero(DBGameData& gameData);

// Counts one completed video, and saves and queues it; true once the views reach the requirement, when the hero is
// to be granted (through Claim).
bool AddView();
// The grant of the hero on offer: a bundle of that hero, marked by retiring the offer.
ClaimTail::ClaimStep Claim();

}  // namespace OfferAdHeroUtils
