#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "rules/field/state/run_progress.h"

class GameDataManager;
class Json;

// What the run scene adds to a saved run, taken when it is saved.
struct SavedRunScene {
    // The hero in control.
    struct Hero {
        float hpRatio = 0;  // of its base hit points
        Vec2 position{};
        std::string nameCode;
    };
    std::optional<Hero> hero;
    std::vector<float> partyHPRatios;     // of an endless party; 0 for a member who is down
    std::optional<float> defenseHPRatio;  // of the defended target, when there is one
    std::vector<ItemDropCache> drops;     // the pickups lying on the map
    int timePlayed = 0;                   // seconds on the run's clock
};

// The saved run as one JSON object, with one key for each field that a resumed run needs. Keys missing from a record
// read as 0 or as the empty text, so records of older builds still resume.
namespace SavedRunRecord {

Json Write(const GameDataManager& run, const SavedRunScene& scene);
// Reads the launch fields, and the rest only when the record names a world: the answer is whether it did. Throws
// JsonError for a record that is not an object, or a list that is not one; the fields read before stay changed.
bool Read(const Json& record, GameDataManager& run);

}  // namespace SavedRunRecord
