// The hero's two speech bubbles: paper with an ink rim over its head, the tutorial one with the pickup it names.

#include "combat/hud/character_bubble_chat.h"
#include "engine/ui/ui_world_canvas.h"
#include "foundation/kit/kit.h"

using namespace kit;

namespace {

// Canvas units to world units: the bubble reads at the size of the run's other labels.
constexpr float kCanvasScale = 0.01f;
constexpr float kAboveHead = 0.5f;

Node& Canvas(Component& bubble) {
    Node& canvas = bubble.GetNode().AddChild("Canvas", {0, kAboveHead});
    canvas.SetLocalScale(kCanvasScale);
    return canvas;
}

View Bubble(const View& content) {
    return Stack(Card(content).Padding({12, 18, 12, 18}),
                 Tinted(shapes::kTag, palette::kPaper).Size(28, 20).Rotate(-90).Over(Anchor::Bottom, {0, -6}))
        .With<UiWorldCanvas>();
}

void BuildBubbleChat(CharacterBubbleChat& bubble) {
    Bubble(Text().FontSize(font::kSmall).MaxWidth(300).Wrapped().Named("Text").Into(bubble.m_BubbleText))
        .ApplyTo(Canvas(bubble));
    bubble.SetActive(false);
}

void BuildTutorialChat(CharacterTutorialChat& bubble) {
    Bubble(Row({.gap = 10},
               Stack(Icon("Images/UI/icon_exp", 56).Named("EXP").Into(bubble.m_EXPImg),
                     Icon("Images/UI/tutorial_bomb", 56).Named("Bomb").Into(bubble.m_BombImg),
                     Icon("Images/Perk/MagicalMagnet", 56).Named("Magnet").Into(bubble.m_MagnetImg),
                     Icon("Images/Perk/HealingPotion", 56).Named("Potion").Into(bubble.m_PotionImg)),
               Text().FontSize(font::kSmall).MaxWidth(260).Wrapped().Named("Text").Into(bubble.m_BubbleText)))
        .ApplyTo(Canvas(bubble));
    bubble.SetActive(false);
}

}  // namespace

GV_TEMPLATE(CharacterBubbleChat::kTemplate, BuildBubbleChat);
GV_TEMPLATE(CharacterTutorialChat::kTemplate, BuildTutorialChat);
