#pragma once

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutBack };

// Maps time in 0..1 to progress, which the back eases take beyond 0..1.
float Eased(Ease ease, float t);
// In-out back with an overshoot of one's own: 1.70158 is the usual tenth of the way. The factor grows by 1.525 so that
// each half overshoots as much as a whole in or out ease would.
float EasedInOutBack(float t, float overshoot);
