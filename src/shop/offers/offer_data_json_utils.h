#pragma once

#include <string>

#include "engine/scene/component.h"

// For whoever writes the offer tables: turns a reward list, as the tables write it, into the bundle's JSON text that
// the offers store.
class OfferDataJsonUtils : public Component {
public:
    std::string input;   // a JSON list of reward rows
    std::string output;  // the bundle's JSON text

    // Leaves `output` as it was when `input` is empty or lists no row; throws JsonError, also leaving it, for an input
    // that is no list of reward rows.
    void ConvertToOfferData();
};
