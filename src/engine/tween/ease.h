#pragma once

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutBack };

// Maps time in 0..1 to progress, which the back eases take beyond 0..1.
float Eased(Ease ease, float t);
