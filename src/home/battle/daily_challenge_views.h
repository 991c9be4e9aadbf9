#pragma once

#include "foundation/kit/view.h"

class SceneHome;

// The Battle tab's daily-challenge panel, whose Start plays the day's challenge.
kit::View DailyChallengePanelView(SceneHome& scene);
