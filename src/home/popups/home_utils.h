#pragma once

// The pacing of the home's button that pays rubies for a watched ad.
namespace HomeUtils {

// Off while "home_ads_ruby" (minutes between two such ads) is below 1; otherwise once that long has passed since the
// last one, or when none was watched yet.
bool CanShowBtnRuby();
// Notes a watched ruby ad now.
void TrackRubyAdsOpen();

}  // namespace HomeUtils
