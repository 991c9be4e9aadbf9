#pragma once

#include <optional>
#include <string>

#include "foundation/singletons/singleton_object.h"

// Tells the player, over whatever shows, that the save cannot be written (SaveTrouble), as start-up does when its own
// steps are refused: as soon as no other message, loading overlay or loading screen is up, so that it hides none.
// Made at launch.
class SaveTroubleNotice : public SingletonObject<SaveTroubleNotice> {
public:
    static SaveTroubleNotice& getInstance() { return SingletonObject::getInstance("SaveTroubleNotice"); }

    void Update() override;

private:
    std::optional<std::string> m_Waiting;
};
