#pragma once

#include <string>

// The game's version, made from the build's project version: what --version prints, the title screens show and the
// backend hears.
namespace Version {

// As in "0.1.0".
const std::string& Name();
// The same as one number, two figures for each part after the first: 0.1.0 is 100 and 1.2.3 is 10203.
int Code();

}  // namespace Version
