/*
 * Asks the player to confirm a ruby price and hands the answer back to whoever asked. Both popups
 * pass the request to the shared body's `Fill`, keep the caller's callback in `ContinueAction`,
 * and then open. A button takes that callback out, removes the popup and calls it with the choice.
 * The `ShowAsync` forms wrap the same path in a task, so a sale can wait for the answer in line.
 * No rubies are spent here; the caller acts on the answer.
 */
#include "shop/popups/popup_confirm_ruby.h"

#include "data/save/game_data.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/colors.h"
#include "foundation/util/string_utils.h"
#include "rewards/chests/chest_animation.h"
#include "shop/tab/shop_texts.h"

namespace {

// The catalogue names its frames as the pack tiles do; anything else is colour text.
Color FrameColour(std::string_view name) {
    constexpr std::pair<std::string_view, Color> kNamed[] = {{"green", Color::Hex(0x2f6b3c)},
                                                             {"blue", Color::Hex(0x294f8f)},
                                                             {"purple", Color::Hex(0x5a2f8a)},
                                                             {"yellow", Color::Hex(0x8a5a12)}};
    for (const auto& [named, colour] : kNamed)
        if (name == named) return colour;
    // Reached when no name matches: "blue" gives the table's 0x294f8f, while any other text is
    // left to the parser.
    return MyUtils::ParseColor(name);
}

}  // namespace

// Sets each optional view on or off explicitly, so the result does not depend on what an earlier
// request left visible.
void PopupConfirmRubyBase::Fill(Ref<Node> item, const ConfirmItemData& data) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    txtRuby->SetText(std::to_string(data.ruby));
    // Without game data the comparison is false, so the price takes the colour of one that cannot
    // be paid.
    txtRuby->SetColor(MyUtils::GetPriceColor(gameData && gameData->ruby >= data.ruby));
    if (bg && !data.bgColor.empty()) {
        if (const Ref<UiImage> frame = bg->Get<UiImage>()) frame->SetColor(FrameColour(data.bgColor));
    }
    txtQuantity->GetNode().SetActive(data.quantity > 0);
    if (data.quantity > 0) txtQuantity->SetText(ShopTexts::Thousands(data.quantity));

    // The copy of the item: its chest when it shows one, else its picture.
    const Ref<ChestAnimation> chest = item ? item->GetInChildren<ChestAnimation>() : Ref<ChestAnimation>();
    // A chest wins over a picture, since a chest view may hold images of its own; at most one of
    // the two is set.
    const Ref<UiImage> picture = item && !chest ? item->GetInChildren<UiImage>() : Ref<UiImage>();
    const bool copied = chest || picture;
    objectHolder->SetActive(copied);
    txtMsg->GetNode().SetActive(!copied);
    m_ItemChest->GetNode().SetActive(static_cast<bool>(chest));
    m_ItemPicture->GetNode().SetActive(static_cast<bool>(picture));
    if (chest) m_ItemChest->ShowAnim(chest->m_ChestType);
    if (picture) m_ItemPicture->SetSprite(picture->GetSprite());
    if (!copied) {
        // An empty code skips the lookup and leaves the message blank.
        const std::string message =
            data.text_code.empty() ? std::string()
                                   : LanguageUtils::GetLocalizeShort(data.text_code, LanguageCategory::ConfirmRubyItem);
        txtMsg->SetText(StringUtils::Format(message, data.quantity));
    }
}

Task<bool> PopupConfirmRuby::ShowAsync(Ref<Node> item, ConfirmItemData data) {
    // The coroutine waits on this until a button's callback completes it.
    Completion<bool> answer;
    getInstance().Show(item, data, [answer](bool confirmed) { answer.Complete(confirmed); });
    co_return co_await answer.GetTask();
}

void PopupConfirmRuby::Show(Ref<Node> item, const ConfirmItemData& data, Action<bool> callback) {
    ContinueAction = std::move(callback);
    m_Body->Fill(item, data);
    SingletonPopup::Show();
}

void PopupConfirmRuby::ClickContinue() {
    // Emptying the member first means that a second tap finds no callback, and that a callback
    // which opens the popup again does not have its new one wiped.
    const Action<bool> answer = std::exchange(ContinueAction, {});
    RemovePopup();
    CallIfSet(answer, true);
}

void PopupConfirmRuby::Close() {
    const Action<bool> answer = std::exchange(ContinueAction, {});
    RemovePopup();
    CallIfSet(answer, false);
}

Task<std::pair<bool, bool>> PopupConfirmRubyOrAd::ShowAsync(Ref<Node> item, ConfirmItemData data) {
    Completion<std::pair<bool, bool>> answer;
    getInstance().Show(item, data, [answer](bool ruby, bool ad) { answer.Complete({ruby, ad}); });
    co_return co_await answer.GetTask();
}

void PopupConfirmRubyOrAd::Show(Ref<Node> item, const ConfirmItemData& data, Action<bool, bool> callback) {
    // Hidden first, so that a request without `showConfirmAd` offers rubies only.
    btnFreeAd->GetNode().SetActive(false);
    ContinueAction = std::move(callback);
    m_Body->Fill(item, data);
    if (data.showConfirmAd) {
        btnFreeAd->GetNode().SetActive(true);
        // With 0 ads left the button still shows its count but cannot be tapped.
        btnFreeAd->SetInteractable(data.ads_left > 0);
        txtFreeAdLeft->SetText(
            LanguageUtils::GetLocalizeString("gold_mine_ad_count_left", "Ads left : ", LanguageCategory::DailyEvent) +
            std::to_string(data.ads_left));
    }
    SingletonPopup::Show();
}

void PopupConfirmRubyOrAd::ClickContinueWithRuby() {
    const Action<bool, bool> answer = std::exchange(ContinueAction, {});
    RemovePopup();
    CallIfSet(answer, true, false);
}

void PopupConfirmRubyOrAd::ClickContinueWithAd() {
    const Action<bool, bool> answer = std::exchange(ContinueAction, {});
    RemovePopup();
    CallIfSet(answer, false, true);
}

// Closing answers (false, false), which the caller can tell apart from (true, false) for rubies
// and (false, true) for an ad.
void PopupConfirmRubyOrAd::Close() {
    const Action<bool, bool> answer = std::exchange(ContinueAction, {});
    RemovePopup();
    CallIfSet(answer, false, false);
}
