#pragma once

#include "engine/scene/component.h"

// The splash and logo pictures that the configuration may change after a release: "splash_img" and "logo_img" name
// them, found in the app first and then fetched from the asset host. With no name the scene's own pictures stay.
class SplashLoader : public Component {
public:
    void OnStart() override { UpdateUI(); }
    void UpdateUI();
    void LoadSplashImage();
    void LoadLogoImage();

    Ref<Node> imgSplash;
    Ref<Node> imgLogo;
};
