#pragma once

#include "engine/animation/rig.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"
#include "foundation/loading/logo_anim.h"

// The emblem with its shine and the game's name high up on the splash picture. The loading screen that follows the
// splash shows the same picture, so it keeps them too and the title stays while the first scene loads.
template <class Logo>
kit::View SplashTitle(Ref<Logo>& logo) {
    using namespace kit;
    constexpr float kLogoSize = 220;
    // The shine's drawing is as big as the emblem's, 256 art pixels at 100 to a unit.
    constexpr float kShineZoom = kLogoSize / 2.56f;
    return Column({.gap = 0},
                  Image("UI/Splash/logo")
                      .Size(kLogoSize)
                      .Named("ImgLogo")
                      .Into(logo)
                      .Add(Showcase({kLogoSize, kLogoSize}, kShineZoom, 0)
                               .Over(Anchor::Center)
                               .Named("LogoShine")
                               .Do([](Node& stage) {
                                   Rig& rig = stage.Child(0).AddChild("Shine").Add<Rig>("ui/logo_shine");
                                   rig.m_Clock = Clock::Real;
                                   LogoAnim& shine = stage.Add<LogoAnim>();
                                   shine.skelGraphic = rig;
                                   shine.ShowAnimAndRepeat("appear", "idle");
                               })),
                  Title("GORVASK").FontSize(84).Outlined().Named("LbTitle"))
        .At(Anchor::Top, {0, -90});
}

// The splash picture covers a screen of any shape; one wider than the picture loses mostly sky and keeps the ground,
// so that the hero stands above the controls low down and the castle below the title.
inline void CoverLikeTheSplash(UiImage& picture) {
    picture.SetCrops(true);
    picture.SetCropAnchor({0.5f, 0.15f});
}

// For a screen whose backdrop is the splash picture.
inline void KeepSplashGround(Node& screen) {
    if (const Ref<Node> backdrop = screen.FindChild("Backdrop"))
        if (const Ref<UiImage> picture = backdrop->Get<UiImage>()) CoverLikeTheSplash(*picture);
}
