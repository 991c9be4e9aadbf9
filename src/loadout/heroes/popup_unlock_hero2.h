#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/core/shared.h"

struct DBPlayerHero;

// Presents heroes that were just unlocked or evolved.
class PopupUnlockHero2 {
public:
    enum class Mode { UnlockHero, EvolveHero };

    // Completes when the popup closes.
    static Task<> ShowAsync(Mode /*mode*/, std::vector<Shared<DBPlayerHero>> /*heroes*/, float /*powerIncrease*/,
                            float /*totalPower*/) {
        // TODO(loadout): show the heroes and wait for the popup to close.
        co_return;
    }
};
