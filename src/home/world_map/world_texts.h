#pragma once

#include <string>

struct DBWorldConfig;

// The words that go with a world wherever it is shown.
namespace WorldTexts {

// Its number and its name: "3. The Old Bridge".
std::string Name(const DBWorldConfig& world);
// Its line of story; empty when it has none.
std::string Story(const DBWorldConfig& world);
// The art template of a world's picture.
std::string ArtPath(const DBWorldConfig& world);

}  // namespace WorldTexts
