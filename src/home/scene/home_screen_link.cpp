/*
 * Registers the home scene's entry points with the general home screen, so that code which knows
 * just that interface can reach them.
 */
#include "foundation/scenes/home_screen.h"
#include "home/features/game_features_utils.h"
#include "home/scene/scene_home.h"
#include "home/settings/popup_settings.h"
#include "home/tutorial/action_utils.h"

// The screens below home reach the home scene through these.
namespace {

// The comma expression gives the constant its value once Register has run during static
// initialisation. The live scene is looked up at each call, as it does not exist yet.
[[maybe_unused]] const bool kHomeScreen =
    (HomeScreen::Register({.live = []() -> HomeScreen* { return SceneHome::instance(); },
                           .goToFeature = &GameFeaturesUtils::GoToFeature,
                           .open = &SceneHome::Open,
                           .canGoTo = &ActionUtils::CanGoTo,
                           .goTo = &ActionUtils::DoGoTo,
                           .signOut = [] { PopupSettings::getInstance().DoSignOut(); }}),
     true);

}  // namespace
