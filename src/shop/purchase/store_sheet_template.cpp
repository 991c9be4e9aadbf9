// The store's sheet: what is bought and for how much, then Cancel and Buy side by side.

#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/button_keys.h"
#include "foundation/popups/popup_order.h"
#include "shop/purchase/store_sheet.h"

using namespace kit;

namespace {

// Into fills the sheet's two label fields. Ask writes to both without a null check, so neither
// call can be dropped.
void BuildStoreSheet(StoreSheet& sheet) {
    // Product and price start without text because Ask sets them before the sheet is shown.
    // BackButton sits on Cancel, so the back key leaves by ClickCancel, which gives no answer and
    // so charges nothing.
    Dialog(sheet, {.order = static_cast<int>(PopupOrder::Noti), .gap = 18, .width = 520},
           Heading("Confirm purchase", Tone::Info).Localized("store_sheet_title", LanguageCategory::Shop),
           Text().Named("Product").Into(sheet.m_LbProduct), Title().Named("Price").Into(sheet.m_LbPrice),
           Row({.gap = 16},
               Button("BtnStoreCancel", "Cancel", Tone::Neutral)
                   .Localized("store_sheet_cancel", LanguageCategory::Shop)
                   .Width(200)
                   .OnTap(sheet, &StoreSheet::ClickCancel)
                   .With<Utils::BackButton>(),
               Button("BtnStoreBuy", "Buy", Tone::Confirm)
                   .Localized("store_sheet_buy", LanguageCategory::Shop)
                   .Width(200)
                   .OnTap(sheet, &StoreSheet::ClickBuy)
                   .With<SpendingButton>()));
    sheet.GetNode().Add<PopupOrderController>(PopupOrder::Noti);
}

}  // namespace

// Registered under the same kTemplate path that getInstance asks for.
GV_TEMPLATE(StoreSheet::kTemplate, BuildStoreSheet);
