#pragma once

#include <optional>

#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

class UiButton;
class UiImage;

// A picture of the game, full screen, with a button that hands it to the device's share sheet and one that closes it.
class LayoutShareImage : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/LayoutShareImage";
    // In the image folder; each share writes over the last.
    static constexpr char kFileName[] = "ScreenShot.png";

    Ref<UiImage> mImageShare;
    std::optional<Bitmap> mTex;
    Ref<UiButton> btnShare;
    Ref<UiButton> btnCancel;
    Action<> mOnClickShare;
    Action<> mOnClickCancel;

    // Without a picture it shows the template's own.
    static LayoutShareImage& showLayoutShare(std::optional<Bitmap> texture, Action<> onShare, Action<> onCancel);

    void Show();
    void OnClickShare();
    void OnClickCancel();

private:
    void Hide();
};
