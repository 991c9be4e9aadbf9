/*
 * Shows an element or a medal on the same widgets, so a reused icon has to set or hide the border
 * on each call.
 */
#include "rewards/slots/hero_element.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"

void HeroElement::SetElement(int elementId, int count, bool hideCount) {
    if (imgElement) imgElement->SetSprite(GameUtils::LoadElementImg(elementId));
    // Hides the border that an earlier SetMedal may have left visible.
    if (bgBorder) bgBorder->GetNode().SetActive(false);
    ShowCount(count, hideCount);
}

void HeroElement::SetMedal(int medal, bool hideCount) {
    if (imgElement) imgElement->SetSprite(GameUtils::LoadMedalIcon());
    if (bgBorder) {
        bgBorder->SetSprite(GameUtils::LoadMedalBG());
        bgBorder->GetNode().SetActive(true);
    }
    ShowCount(medal, hideCount);
}

void HeroElement::ShowCount(int count, bool hideCount) {
    if (txtCount) {
        txtCount->SetText(std::to_string(count));
        txtCount->GetNode().SetActive(!hideCount);
    }
    // The background needs a positive count, the text does not: a count of 0 with hideCount false
    // shows a bare 0.
    if (imgLbCountBG) imgLbCountBG->SetActive(count > 0 && !hideCount);
}
