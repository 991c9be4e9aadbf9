/*
 * Keeps the one HomeLaunch, made when Get is first called.
 */
#include "foundation/scenes/home_launch.h"

HomeLaunch& HomeLaunch::Get() {
    static HomeLaunch launch;
    return launch;
}
