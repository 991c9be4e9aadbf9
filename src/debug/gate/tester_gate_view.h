#pragma once

#include "foundation/kit/view.h"

// Makes a control of a screen the tester gate: a tap on it reaches its CheckIsTesterController.
kit::View TesterGate(const kit::View& control);
