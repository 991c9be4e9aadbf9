/*
 * Builds the small views that offer screens share, each handing its label or preview back through
 * the caller's ref.
 */
#include "shop/offers/offer_kit.h"

#include "rewards/reveal/gacha_box_item.h"

using namespace kit;

namespace OfferKit {

View ValueTag(Ref<UiLabel>& label) {
    return Tag("HOT", Tone::Danger).Named("TxtMultiple").Into(label);
}

View BoxPreview(Ref<GachaBoxItem>& preview) {
    return Make<GachaBoxItem>([&preview](GachaBoxItem& box) {
               // `preview` is captured by reference, so the caller's field must still exist when
               // this builder runs.
               preview = box;
               return Row({.gap = 8}).Named("Preview").Into(box.layoutHolder);
           })
        .Named("GachaBoxItem");
}

View TimeLeft(Ref<UiLabel>& label) {
    return Counter(icons::kClock).Named("TxtTimeLeft").Into(label, "Label");
}

}  // namespace OfferKit
