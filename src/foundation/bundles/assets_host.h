#pragma once

#include <string>

// The host that the downloaded bundles and pictures come from. The backend's settings name it; the backend registers
// where to read it before main, so that what downloads sits below the backend.
namespace AssetsHost {

using Source = std::string (*)();
void SetSource(Source source);
// Empty when nothing is registered.
std::string Get();

}  // namespace AssetsHost
