/*
 * Fills a row with a feature's picture and name and keeps the feature for the button, which calls
 * the owner's callback and then goes to the feature through HomeScreen.
 */
#include "shop/how_to_get/item_how_to_get.h"

#include "data/features/game_features_facts.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/home_screen.h"

void ItemHowToGet::SetFeature(GameFeature feature, Action<> onGoTo) {
    m_Feature = feature;
    m_OnGoTo = std::move(onGoTo);
    if (imgIcon) {
        // A feature without a picture yet shows its name alone.
        const Sprite icon = Sprite::Find(GameFeaturesUtils::GetFeatureImage(feature));
        imgIcon->SetSprite(icon);
        // Set both ways, since a row filled a second time may have had its icon hidden by the
        // feature before.
        imgIcon->GetNode().SetActive(static_cast<bool>(icon));
    }
    if (txtName) txtName->SetText(GameFeaturesUtils::GetFeatureName(feature));
}

void ItemHowToGet::OnClickGoTo() {
    CallIfSet(m_OnGoTo);
    // m_Feature is read after the callback has run, so the callback must leave the row alive.
    HomeScreen::GoToFeature(m_Feature);
}

namespace {

using namespace kit;

void BuildItemHowToGet(ItemHowToGet& row) {
    Compose(row, Card(Row({.gap = 12, .padding = {12, 10, 12, 10}}, Icon({}, 64).Named("Icon").Into(row.imgIcon),
                          Text().Outlined().Named("TxtName").Into(row.txtName).Grow(),
                          SmallButton("BtnGoTo", "Go", Tone::Confirm)
                              .Localized("go", LanguageCategory::Common)
                              .OnTap(row, &ItemHowToGet::OnClickGoTo)))
                     .Named("ItemHowToGet"));
}
GV_TEMPLATE(ItemHowToGet::kTemplate, BuildItemHowToGet);

}  // namespace
