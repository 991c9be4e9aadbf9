// The home's offer strip: a row of offer buttons, each the offer's icon on a gold slot with its name over the lower
// edge, as small as the other offer buttons beside it.

#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"
#include "home/offers/home_offer_strip.h"
#include "home/offers/offer_item.h"

namespace {

using namespace kit;

constexpr float kButton = 68;

void BuildOfferItem(OfferItem& button) {
    Compose(button,
            Stack(Slot(Tone::Reward).Size(kButton).Add(Image().Size(56).Named("OfferImg").Into(button.offerImg)),
                  Caption()
                      .Outlined()
                      .FontSize(20)
                      .Named("TxtName")
                      .Into(button.txtName)
                      .Width(kButton + 8)
                      .Over(Anchor::Bottom, {0, 2}))
                .Size(kButton)
                .OnTap(button, &OfferItem::OnClick));
}

}  // namespace

GV_TEMPLATE(OfferItem::kTemplate, BuildOfferItem);

View OfferMgr::HomeStrip::Describe() {
    return Make<OfferMgr::HomeStrip>([](OfferMgr::HomeStrip& strip) {
               strip.prefab_OfferItem = Prefab<OfferItem>::Load(OfferItem::kTemplate);
               return Row({.gap = 10}).Named("GridItemList").Into(strip.gridItemList);
           })
        .Named("OfferMgr");
}
