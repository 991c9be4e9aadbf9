#pragma once

#include <string>

class RemoteImage;

// The pictures that a season names by address. An address that is only a path lies on the game's server.
namespace SeasonPictures {

// The least size of a season's picture, below which the shipped one stays.
constexpr int kMinSize = 6;

std::string Address(const std::string& address);
// Nothing for an empty address: the shipped picture stays. `keepBorder` keeps the shipped picture's nine-slice border.
void Load(RemoteImage& image, const std::string& address, bool keepBorder = false);

}  // namespace SeasonPictures
