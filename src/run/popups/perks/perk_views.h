#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"
#include "foundation/kit/view.h"

class PerkImage;
class UiLabel;
class UiImage;

// The pieces that the perk cards, slots and popups share.
namespace PerkViews {

// A card's header: a coloured cap for each kind of perk, all hidden until the card shows its kind, under the perk's
// name, which is `fontSize` high and kept `margin` from the edges.
kit::View CardHeader(float height, float fontSize, float margin, Ref<Node>& activeCap, Ref<Node>& passiveCap,
                     Ref<Node>& superCap, Ref<UiLabel>& name);
// The template of the small frame of a perk that an evolution needs; the picture is its first child.
inline const std::string kPartnerTemplate = "Prefabs/UI/Perk/EvoImg";
// A copy of `frame` under `row`, made active, with the partner's picture inside. Without a picture (a perk not met
// yet) it shows a padlock.
Node& AddPartner(const Prefab<>& frame, Node& row, Sprite picture);
// A square for an owned perk; parts "Container" (the picture) and "Empty".
kit::View OwnedSlot();
// Empty stars with the filled ones over them, each filled star in `lit`.
kit::View StarRows(std::vector<Ref<UiImage>>& lit, Ref<Node>& empty, Ref<Node>& full, float size);
// Two rows of six owned-perk slots, weapons and skills above passives.
kit::View OwnedPerks(std::vector<Ref<PerkImage>>& actives, std::vector<Ref<PerkImage>>& passives,
                     Ref<Node>& activePanel, Ref<Node>& passivePanel);

}  // namespace PerkViews
