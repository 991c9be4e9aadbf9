#pragma once

#include "foundation/kit/view.h"

class UITrials;

// What the Challenge tab holds: its ribbon and the scrolling list of chapters.
kit::View TrialsPanelContent(UITrials& panel);
