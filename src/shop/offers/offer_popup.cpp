/*
 * Holds what the offer popups share outside their template: the home message, the purchase message
 * and helpers that skip unbound refs.
 */
#include "shop/offers/offer_popup.h"

#include "engine/scene/prefab.h"
#include "engine/ui/ui_label.h"
#include "fmt/format.h"
#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"

namespace OfferPopups {

void ClearHomeMark(std::string_view homeMark) {
    MessageBus::Post("OnOfferPopupClosed", {}, {{"key", std::string(homeMark)}});
}

void ShowPurchaseSuccess(Action<> onBuy) {
    PopupMessage::Show(LanguageUtils::GetPurchaseSuccessMsg(), "", "OK", std::move(onBuy));
}

Task<> ShowPurchaseSuccessAsync() {
    const Completion<> read;
    // The button's callback holds its own copy of `read`, which completes the task awaited below.
    ShowPurchaseSuccess([read] { read.Complete(); });
    co_await read.GetTask();
}

}  // namespace OfferPopups

namespace OfferViews {

void SetText(const Ref<UiLabel>& label, std::string_view text) {
    if (label) label->SetText(text);
}

void ShowIf(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

std::string MultipleText(float multiple) {
    // The cast cuts off fractions: 1.5 reads "150%", and a multiple of exactly 1 reads "HOT".
    return multiple > 1 ? fmt::format("{}%", static_cast<int>(multiple * 100)) : "HOT";
}

void ShowOfferAnimation(Ref<Node>& current, const Ref<Node>& parent, const std::string& name) {
    const Prefab<Node> prefab = Prefab<Node>::Find(name);
    if (!prefab) {
        ShowIf(current, false);
        return;
    }
    // Matching is by name, which is why a new node is given the prefab's name below.
    if (current && current->Name() == prefab.Name()) {
        current->SetActive(true);
        return;
    }
    if (current) current->Destroy();
    // Cleared before the parent is checked, so that `current` does not keep a destroyed node when
    // there is no parent.
    current = {};
    if (!parent) return;
    Node& shown = prefab.Instantiate({.parent = &*parent});
    shown.SetName(prefab.Name());
    current = shown;
}

}  // namespace OfferViews
