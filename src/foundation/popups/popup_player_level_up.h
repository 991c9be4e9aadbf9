#pragma once

#include "engine/async/task.h"
#include "engine/core/shared.h"

struct OfferData;

// Celebrates a new account level and shows what it gave.
class PopupPlayerLevelUp {
public:
    // Completes when the popup closes.
    static Task<> OpenAsync(int /*level*/, Shared<OfferData> /*rewards*/) {
        // TODO(foundation): show the level-up popup and wait for it to close.
        co_return;
    }
};
