/*
 * Switches a shop item between its plain picture and its animated variants by turning nodes on and
 * off, and sets the icon of a flying reward. LoadImages and ShowAnim each undo the other's choice,
 * so the last call decides what is seen.
 */
#include "foundation/widgets/image_anim.h"

#include "engine/ui/ui_image.h"
#include "foundation/loaders/images.h"

void ImageAnim::LoadImages(std::string_view fileName, std::string_view path) {
    if (img) {
        img->GetNode().SetActive(true);
        // An empty path keeps the sprite the image already has.
        if (!path.empty()) img->SetSprite(GameUtils::LoadImage(fileName, path));
    }
    for (const Ref<Node>& anim : anims) {
        if (anim) anim->SetActive(false);
    }
}

void ImageAnim::ShowAnim(std::string_view name) {
    if (img) img->GetNode().SetActive(false);
    for (const Ref<Node>& anim : anims) {
        if (anim) anim->SetActive(anim->Name() == name);
    }
}

void CoinMoveFxImage::LoadImage(std::string_view fileName, std::string_view path) {
    LoadImage(GameUtils::LoadImage(fileName, path));
}

void CoinMoveFxImage::LoadImage(Sprite avatar) {
    if (imgIcon) imgIcon->SetSprite(avatar);
}
