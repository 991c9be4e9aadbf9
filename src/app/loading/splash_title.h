#pragma once

#include "foundation/kit/kit.h"

// The emblem and the game's name high up on the splash picture. The loading screen that follows the splash shows the
// same picture, so it keeps them too and the title stays while the first scene loads.
template <class Logo>
kit::View SplashTitle(Ref<Logo>& logo) {
    using namespace kit;
    return Column({.gap = 0}, Image("UI/Splash/logo").Size(220).Named("ImgLogo").Into(logo),
                  Title("GORVASK").FontSize(84).Outlined().Named("LbTitle"))
        .At(Anchor::Top, {0, -90});
}
