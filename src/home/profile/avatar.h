#pragma once

#include <string>

#include "engine/scene/component.h"

class RemoteImage;
class UiImage;

// The player's picture wherever it is shown: a downloaded one when the account has an address, else the knight's
// portrait, with room for a medal.
class Avatar : public Component {
public:
    // The picture at `url`; until it arrives, and if it never does, the image keeps what it shows.
    void LoadAvatar(const std::string& url);
    void LoadDefault();
    // Medals are not worn on the picture: whatever the id, the medal stays hidden.
    void SetMedal(int medalId);

    Ref<UiImage> image, medal;
    Ref<RemoteImage> remoteImage;
};
