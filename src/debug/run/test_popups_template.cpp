// The tester's two offers: the title, the perks owned so far, every card of the family in a scrolling grid, and a close
// button, since a tester may look and take nothing.

#include "debug/run/popup_test_perk.h"
#include "debug/run/popup_test_weapon.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "run/popups/perks/perk_views.h"

using namespace kit;

namespace {

constexpr int kColumns = 3;

void TestOffer(PopupTestOffer& popup, std::string_view title, std::string_view term) {
    Popup(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 16},
          Ribbon(title).Localized(term, LanguageCategory::Debug, true).Named("Title"),
          PerkViews::OwnedPerks(popup.m_ListActivePerkImages, popup.m_ListPassivePerkImages, popup.m_ActivePerkPanel,
                                popup.m_PassivePerkPanel),
          Scroll(Grid({.gap = 8, .columns = kColumns}).Named("Cards").Into(popup.m_PanelPerks)),
          Button("BtnClose", "Close", Tone::Neutral)
              .Localized("test_close", LanguageCategory::Debug)
              .OnTap(popup, [&popup] { popup.Hide(); })
              .With<Utils::BackButton>());
}

void BuildPopupTestPerk(PopupTestPerk& popup) {
    TestOffer(popup, "ALL PERKS", "test_all_perks");
}
GV_TEMPLATE(PopupTestPerk::kTemplate, BuildPopupTestPerk);

void BuildPopupTestWeapon(PopupTestWeapon& popup) {
    TestOffer(popup, "ALL WEAPONS", "test_all_weapons");
}
GV_TEMPLATE(PopupTestWeapon::kTemplate, BuildPopupTestWeapon);

}  // namespace
