/*
 * Asks the bundle manager by file name without checking USE_ASSET_BUNDLE, and searches the app by
 * path only on a miss.
 */
#include "foundation/loaders/audio.h"

#include "foundation/bundles/asset_bundle_manager.h"

Shared<AudioClip> GameUtils::LoadAudio(std::string_view fileName, std::string_view path) {
    const Shared<AudioClip> downloaded = AssetBundleManager::getInstance().LoadAudioAsset(fileName);
    return downloaded ? downloaded : AudioClip::Find(path);
}
