/*
 * Shows a picture with buttons to share it or to close the view. showLayoutShare makes the layout,
 * hands it the picture and callbacks, and calls Show, which fits the picture and lets the parts
 * grow in. Either button hides the layout first and then runs its callback; sharing goes on to
 * save the picture to a file and pass its path to the share sheet. The template at the end builds
 * the same parts that these methods use.
 */
#include "foundation/widgets/layout_share_image.h"

#include "engine/core/services.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"
#include "foundation/util/image_cache.h"
#include "platform/share_sheet.h"

using namespace kit;

namespace {

// The three growths start together, so their lengths set the order of arrival: picture, share
// button, cancel button.
constexpr float kShareButtonSeconds = 0.5f;
constexpr float kCancelButtonSeconds = 0.8f;
constexpr float kPictureSeconds = 0.4f;
constexpr float kDestroyDelay = 3;

}  // namespace

LayoutShareImage& LayoutShareImage::showLayoutShare(std::optional<Bitmap> texture, Action<> onShare,
                                                    Action<> onCancel) {
    const Prefab<LayoutShareImage> prefab = Prefab<LayoutShareImage>::Find(kTemplate);
    // Without the template the component sits on a bare node whose image and button references are
    // empty, which is why Show checks each one.
    LayoutShareImage& layout = prefab ? prefab.Instantiate() : Node::Create("LayoutShareImage").Add<LayoutShareImage>();
    // The picture must be in place before Show, which turns mTex into the sprite.
    layout.mTex = std::move(texture);
    layout.mOnClickShare = std::move(onShare);
    layout.mOnClickCancel = std::move(onCancel);
    layout.Show();
    return layout;
}

void LayoutShareImage::Show() {
    if (mTex && mImageShare) mImageShare->SetSprite(Sprite::FromBitmap("ShareImage", *mTex, {}));
    SetActive(true);
    const auto growFromNothing = [](Node& node, Vec2 to, float seconds) {
        node.SetLocalScale(0);
        Tweens::Scale(node, to, seconds).InRealTime();
    };
    if (mImageShare) {
        Node& picture = mImageShare->GetNode();
        // The template's scale is copied into the parameter before the helper sets the node to 0,
        // so the picture grows back to that scale. The buttons grow to 1 instead.
        growFromNothing(picture, picture.LocalScale(), kPictureSeconds);
    }
    if (btnShare) growFromNothing(btnShare->GetNode(), {1, 1}, kShareButtonSeconds);
    if (btnCancel) growFromNothing(btnCancel->GetNode(), {1, 1}, kCancelButtonSeconds);
}

void LayoutShareImage::OnClickShare() {
    Hide();
    // The callback runs even when there is no picture to share.
    if (mOnClickShare) mOnClickShare();
    // With no picture of its own there is nothing to hand on.
    if (!mTex) return;
    const std::string path = MyUtils::SaveTextureToFile(*mTex, kFileName);
    Services::Get<ShareSheet>().ShareFile(path);
}

void LayoutShareImage::OnClickCancel() {
    Hide();
    if (mOnClickCancel) mOnClickCancel();
}

void LayoutShareImage::Hide() {
    SetActive(false);
    // The delay keeps the layout alive after it has vanished: both click handlers still use their
    // members after Hide, and OnClickShare reads mTex after its callback.
    GetNode().Destroy(kDestroyDelay);
}

namespace {

void BuildLayoutShareImage(LayoutShareImage& layout) {
    // Each Into stores the finished part in the layout's field; a part without it would stay empty
    // and be skipped by Show.
    Popup(layout, {.gap = 28}, Ribbon("Share").Localized("share_title", LanguageCategory::Default).Width(420),
          Card(Image(icons::kTrophy).Size(384, 560).Into(layout.mImageShare)).FitWidth(),
          Row({.gap = 24},
              Button("BtnCancel", "Not now", Tone::Neutral)
                  .Localized("share_cancel", LanguageCategory::Default)
                  .OnTap(layout, &LayoutShareImage::OnClickCancel)
                  .Into(layout.btnCancel),
              Button("BtnShare", "Share", Tone::Info)
                  .Localized("share", LanguageCategory::Default)
                  .OnTap(layout, &LayoutShareImage::OnClickShare)
                  .Into(layout.btnShare)));
}

}  // namespace

// Find in showLayoutShare asks for this same name, so the two must stay alike.
GV_TEMPLATE(LayoutShareImage::kTemplate, BuildLayoutShareImage);
