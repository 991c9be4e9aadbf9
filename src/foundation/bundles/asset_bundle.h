#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"

// A downloaded package of content: a zip file of data, never code. An asset is a file at its top (NAME.svg, .png, .jpg
// or .wav) or a row of templates.json, which gives a name to one of the game's own templates. While the bundle is held,
// its other files, such as levels, take the place of the shipped resources of the same name.
class AssetBundle {
public:
    // None when the bytes are not such a file. `id` tells its pictures from those of other bundles and versions.
    static Shared<AssetBundle> Open(std::string id, std::string_view zip);

    // Names ignore case. Each gives none for an asset that is missing or malformed.
    Sprite LoadSprite(std::string_view name);
    Shared<AudioClip> LoadAudio(std::string_view name) const;
    Prefab<> LoadTemplate(std::string_view name) const;

private:
    class Resources;

    const std::string* FindFile(std::string_view name) const;

    std::string m_Id;
    std::map<std::string, std::string> m_Files;
    std::map<std::string, std::string> m_Templates;
    std::map<std::string, Sprite> m_Sprites;
};
