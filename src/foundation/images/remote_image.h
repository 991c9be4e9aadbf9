#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

struct Bitmap;
class UiImage;

// Shows the picture of an address on the UI image of its node. Until that arrives, and if it never does, the image
// shows the picture it started with.
class RemoteImage : public Component {
public:
    void OnStart() override;

    // The callback hears whether the picture is showing. Only the address asked for last is ever shown.
    void LoadImageFromURL(const std::string& url, int minSize = 0, Action<bool> callback = {},
                          bool inheritBorder = false);
    // Does nothing when the address has not been downloaded before.
    void LoadImageFromCache(const std::string& url);
    // The picture to show until the address arrives, and when it never does, in place of the one it started with: a
    // loader that found a picture of its own keeps it on screen rather than the last one that the image showed.
    void ShowUntilLoaded(Sprite sprite) { m_OriginSprite = std::move(sprite); }

private:
    void Show(const std::string& url, const Bitmap& picture);
    void KeepOrigin();

    Sprite m_OriginSprite;
    std::string m_URL;
    bool m_InheritBorder = false;
    Action<bool> m_Callback;
};

// Shows the picture of one address on the world sprite of its node.
class RemoteSprite : public Component {
public:
    std::string url;

    void OnStart() override;
};
