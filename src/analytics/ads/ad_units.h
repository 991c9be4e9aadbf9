#pragma once

#include <string>

#include "platform/ad_service.h"

// The ad unit of each format for this device: the configured one, else the build's, else the built-in one. A device
// with little memory in all gets the units meant for it.
namespace AdUnits {

std::string Pick(AdFormat format, bool lowDevice);

}  // namespace AdUnits
