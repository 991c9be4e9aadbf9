#pragma once

#include "foundation/kit/view.h"

// The Talent tab's screen, for the home's Talent panel.
namespace TalentViews {

kit::View Screen();

}  // namespace TalentViews
