#pragma once

// A passage to another scene, online, asks the ads to load what they miss, so that the next scene finds them ready.
// The analytics register how before main, so that the passages sit below them.
namespace PassageAds {

void Register(void (*reload)());
void Reload();

}  // namespace PassageAds
