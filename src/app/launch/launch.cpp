#include "app/launch/launch.h"

void LaunchGame(const LaunchOptions&) {
    // TODO(app): connect the backend, starting the local one if no server is set, and load the splash scene.
}
