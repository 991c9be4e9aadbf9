/*
 * Builds the pieces that the perk popups share: a card's header, its rows of stars, the slots of
 * owned perks and the partner tiles of an evolution. The layout functions bind the nodes they
 * build to the caller's fields, and the caller then switches them on and off. AddPartner works on
 * live nodes instead and relies on the tile laid out at the end.
 */
#include "run/popups/perks/perk_views.h"

#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"
#include "run/popups/perks/perk_image.h"

using namespace kit;

namespace PerkViews {

namespace {

// Hidden at first; the card shows the cap of its perk's kind.
kit::View Cap(std::string_view name, kit::Tone tone, Ref<Node>& field) {
    return kit::View(name).Cover().Background(kit::HeaderSprite(tone)).Hidden().Into(field);
}

}  // namespace

// The three caps cover the same area, so only one should be shown at a time. The name is apart
// from them and stays whichever is shown.
kit::View CardHeader(float height, float fontSize, float margin, Ref<Node>& activeCap, Ref<Node>& passiveCap,
                     Ref<Node>& superCap, Ref<UiLabel>& name) {
    return kit::View("Header")
        .Height(height)
        .FillWidth()
        .At(kit::Anchor::Top)
        .Add(Cap("ActiveHeader", kit::Tone::Info, activeCap), Cap("PassiveHeader", kit::Tone::Confirm, passiveCap),
             Cap("SuperHeader", kit::Tone::Danger, superCap),
             kit::Text().Named("Name").FontSize(fontSize).Outlined().Wrapped().Cover(margin).Into(name));
}

constexpr int kOwnedPerRow = 6;
constexpr int kStars = 5;

Node& AddPartner(const Prefab<>& frame, Node& row, Sprite picture) {
    Node& partner = frame.Instantiate({.parent = &row});
    partner.SetActive(true);
    // A perk that the player's progress has not brought into the runs yet has no picture here: it shows locked,
    // not as a blank tile.
    const bool known = static_cast<bool>(picture);
    partner.SetName(known ? "Partner" : "PartnerLocked");
    // The picture is found by position and the lock by name, so the tile's template must keep the
    // picture as its first child and a child named Lock.
    if (known) partner.Child(0).Require<UiImage>().SetSprite(picture);
    partner.FindChild("Lock")->SetActive(!known);
    return partner;
}

// Container and Empty are the names by which PerkImage binds these parts; renaming one here breaks
// that binding.
View OwnedSlot() {
    return Socket().Size(72).Add(View("Container").Cover(6).Background(Sprite{}).Hidden(),
                                 View("Empty").Cover(10).Background(shapes::kRounded, palette::kInk.WithAlpha(0.35f)));
}

View StarRows(std::vector<Ref<UiImage>>& lit, Ref<Node>& empty, Ref<Node>& full, float size) {
    // Each filled star sits in a place of its own, so that hiding one moves none of the others.
    const View place = View("Place").Size(size).Add(Icon(icons::kStar, size).Named("Star").Cover().Into(lit));
    // The lit row lies over an equal number of empty stars, so a hidden star leaves its outline
    // showing.
    return Stack(Stars(0, kStars, size).Named("Empty").Into(empty),
                 Row({.gap = 1}, Times(kStars, place)).Named("Lit").Into(full));
}

// Each row fills its vector with six slots. At 72 a slot and 8 a gap, a row is 6 * 72 + 5 * 8 =
// 472 wide.
View OwnedPerks(std::vector<Ref<PerkImage>>& actives, std::vector<Ref<PerkImage>>& passives, Ref<Node>& activePanel,
                Ref<Node>& passivePanel) {
    return Column({.gap = 8},
                  Row({.gap = 8}, Times(kOwnedPerRow, Instance(PerkImage::kTemplate).Into(actives)))
                      .Named("ActivePerks")
                      .Into(activePanel),
                  Row({.gap = 8}, Times(kOwnedPerRow, Instance(PerkImage::kTemplate).Into(passives)))
                      .Named("PassivePerks")
                      .Into(passivePanel));
}

}  // namespace PerkViews

namespace {

// The lock starts hidden, and AddPartner sets it for each tile.
void BuildPartner(Node& root) {
    View("Partner")
        .Size(40)
        .Background(SlotSprite(Tone::Neutral))
        .Add(Image().Named("Picture").Cover(5), Icon(icons::kLock, 26).Named("Lock").Hidden())
        .ApplyTo(root);
}
GV_TEMPLATE(PerkViews::kPartnerTemplate, BuildPartner);

}  // namespace
