#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Rig;
struct EquipAsset;

// Shows what a hero holds and wears on its figure: each picture goes onto the bone of its slot, in place of the one the
// figure draws there, and stays through changes of skin. A weapon's picture for the hand is drawn to fit the slot
// ("CrossbowIg"): pointing up, about half a unit long, its pivot at the grip.
class HeroEquipmentManager : public Component {
public:
    void OnCreate() override;
    // The template skin, if the figure has one of that name.
    void SetupSkin();
    void SetSkin(const std::string& templateSkin);
    // Puts the asset's picture into its slot in place of the template's attachment of that name. A slot that the
    // figure lacks is reported and changes nothing.
    void EquipSlot(const EquipAsset& asset, std::string_view templateAttachmentName);
    // An empty picture changes nothing.
    void Equip(const std::string& slot, Sprite attachment);

    Ref<Rig> skeletonAnimation;
    std::string templateSkinName;
};
