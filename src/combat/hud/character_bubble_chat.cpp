/*
 * Both bubbles work the same way: fill in the content, let PopUp show and scale the node, then
 * schedule Hide under the name "Hide". A time of 0 or less schedules nothing, so the bubble stays
 * until Hide is called.
 */
#include "combat/hud/character_bubble_chat.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"

namespace {

// The bubble pops up from nothing, so the eye catches it over the fight.
void PopUp(Component& bubble) {
    // A timer left from the previous text would close this one early: shown for 3 seconds and
    // again after 2, the bubble would vanish 1 second later.
    bubble.CancelInvoke("Hide");
    bubble.SetActive(true);
    Node& node = bubble.GetNode();
    // Stops a pop still running, which would otherwise go on scaling the node alongside the new
    // one.
    Tweens::Kill(node);
    node.SetLocalScale(0.2f);
    Tweens::Scale(node, 1, 0.25f).SetEase(Ease::OutBack);
}

}  // namespace

void CharacterBubbleChat::ShowChatBubble(const std::string& txt, float timeLife) {
    m_BubbleText->SetText(txt);
    PopUp(*this);
    // Must follow PopUp, which cancels any pending "Hide".
    if (timeLife > 0) Invoke("Hide", timeLife, [this] { Hide(); });
}

void CharacterBubbleChat::Hide() {
    CancelInvoke("Hide");
    SetActive(false);
}

std::string CharacterTutorialChat::TextOf(TutorialItem tutItem) {
    switch (tutItem) {
        case TutorialItem::EXP:
            return LanguageUtils::GetLocalizeString("Tutorial_EXP", "Gems make me stronger!",
                                                    LanguageCategory::Tutorial);
        case TutorialItem::Bomb:
            return LanguageUtils::GetLocalizeString("Tutorial_Bomb", "A bomb clears the field!",
                                                    LanguageCategory::Tutorial);
        case TutorialItem::Magnet:
            return LanguageUtils::GetLocalizeString("Tutorial_Manget", "A magnet pulls in every gem!",
                                                    LanguageCategory::Tutorial);
        case TutorialItem::HealingPotion:
            return LanguageUtils::GetLocalizeString("Tutorial_Potion", "A potion heals me!",
                                                    LanguageCategory::Tutorial);
    }
    return "";
}

void CharacterTutorialChat::ShowChatBubble(TutorialItem tutItem, float timeLife) {
    // Indexed by the number of the TutorialItem, so this order has to match the enum's values.
    const Ref<UiImage> pictures[] = {m_EXPImg, m_BombImg, m_MagnetImg, m_PotionImg};
    // No null check here: all four pictures must be assigned.
    for (const Ref<UiImage>& picture : pictures) picture->SetActive(false);
    m_BubbleText->SetText(TextOf(tutItem));
    const size_t index = static_cast<size_t>(tutItem);
    // A value past the four shows no picture, and TextOf gives it an empty text.
    if (index < std::size(pictures)) pictures[index]->SetActive(true);
    PopUp(*this);
    if (timeLife > 0) Invoke("Hide", timeLife, [this] { Hide(); });
}

void CharacterTutorialChat::Hide() {
    CancelInvoke("Hide");
    SetActive(false);
}
