/*
 * Reads and writes offer times in three maps of the player's progress: one for popups, and one
 * each for the start times of ordinary and fusion offers.
 */
#include "data/offers/offer_timers.h"

#include "data/save/progress.h"

namespace DBHelper {

namespace {

using Times = OrderedMap<std::string, DateTime>;

Times& StartTimes(bool isFuse) {
    // Returns the map itself, so writes and erasures through it reach the progress.
    return isFuse ? Progress().fuse_time : Progress().offer_time;
}

std::optional<DateTime> TimeOf(const Times& times, const std::string& key) {
    // Find adds no entry for an unknown key, so asking about an offer never starts its timer.
    const DateTime* time = times.Find(key);
    return time ? std::optional(*time) : std::nullopt;
}

}  // namespace

std::optional<DateTime> GetOfferPopupTime(const std::string& key) {
    return TimeOf(Progress().offer_popup_time, key);
}

void SetOfferPopupTime(const std::string& key, DateTime time) {
    Progress().offer_popup_time[key] = time;
}

std::optional<DateTime> GetOfferStartTime(bool isFuse, const std::string& key) {
    return TimeOf(StartTimes(isFuse), key);
}

void SetOfferStartTime(const std::string& key, bool isFuse, DateTime time) {
    StartTimes(isFuse)[key] = time;
}

void RemoveOfferStartTime(const std::string& key, bool isFuse) {
    StartTimes(isFuse).erase(key);
}

void ClearFuseTime() {
    // Start times of ordinary offers and popup times stay.
    Progress().fuse_time.clear();
}

}  // namespace DBHelper
