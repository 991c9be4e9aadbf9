/*
 * Has AudioClip forget its unused sounds, then the window, if there is one, its textures.
 */
#include "engine/assets/unused_assets.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/services.h"
#include "engine/render/window.h"

namespace Assets {

void UnloadUnused() {
    AudioClip::ForgetUnused();
    if (Window* window = Services::Find<Window>()) window->ForgetTextures();
}

}  // namespace Assets
