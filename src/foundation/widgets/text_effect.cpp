/*
 * Plays the life of a floating text as one tween sequence on its node, and builds the template
 * that the text is made from. Show sets the label and starts the sequence, whose last step calls
 * Hide to return the node to its pool. The shrink and the fade are started from callbacks, so they
 * run beside the sequence instead of holding it up.
 */
#include "foundation/widgets/text_effect.h"

#include "engine/core/random.h"
#include "engine/scene/pool.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_world_canvas.h"
#include "foundation/kit/kit.h"

namespace {

constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.15f;
constexpr float kShrinkScale = 0.6f;
constexpr float kShrinkSeconds = 0.75f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRise = 2.5f;
constexpr float kBackToPool = 3;

// Up by `rise` from wherever the node stands when the step begins.
Tween Rise(Node& node, float rise, float seconds) {
    // The start position is read when the step begins, not when the sequence is built, so moving
    // the node during the pop or the wait does not make it jump back.
    return Tweens::Custom(node, seconds, [&node, rise]() -> Action<float> {
        return [&node, from = node.LocalPosition(), rise](float t) { node.SetLocalPosition(from + Vec2{0, rise * t}); };
    });
}

}  // namespace

Node& TextEffect::GetTextFXParent() {
    if (const Ref<Node> parent = Node::Find("TextFXParent")) return *parent;
    return Node::Create("TextFXParent");
}

void TextEffect::Show(std::string_view text, Vec2 /*pos*/, Color textColor, float scale, float timeLive) {
    Node& node = GetNode();
    if (m_Canvas) m_Canvas->SetSortingOrder(kSortingOrder);
    m_ColorText = textColor.WithAlpha(1);
    m_LbDam->SetColor(m_ColorText);
    m_LbDam->SetText(text);
    m_Scale = scale;
    node.SetLocalScale(scale);

    // A reused text may still have tweens from its last showing. The scaling runs on this node and
    // the tint on the label, so both are cleared.
    Tweens::Kill(node);
    Tweens::Kill(m_LbDam->GetNode());
    // With a timeLive of 1 the pop ends at 0.3 s, the shrink runs from 0.3 to 1.05 s, and the fade
    // and the rise start at 1.3 s. The fade ends at 1.8 s, while Hide comes between 1.7 and 1.9 s.
    Tweens::Sequence(node)
        .Append(Tweens::Scale(node, kPopScale * m_Scale, kPopSeconds))
        .Append(Tweens::Scale(node, m_Scale, kPopSeconds))
        .AppendCallback([this] { Tweens::Scale(GetNode(), kShrinkScale * m_Scale, kShrinkSeconds); })
        .AppendInterval(timeLive)
        .AppendCallback([this] { Tweens::Tint(*m_LbDam, m_ColorText.WithAlpha(0), kFadeSeconds); })
        .Append(Rise(node, kRise, Random::Cosmetic().Range(0.4f, 0.6f)))
        .AppendCallback([this] { Hide(); });
}

void TextEffect::Hide() {
    // The delay also covers a fade that outlasts a short rise.
    Pool::Despawn(GetNode(), kBackToPool);
}

void TextEffect::ResetData() {
    m_LbDam->SetColor(m_ColorText.WithAlpha(1));
    GetNode().SetLocalScale(1);
    Tweens::Kill(GetNode());
    Tweens::Kill(m_LbDam->GetNode());
}

namespace {

// Canvas units to world units for the text's canvas.
constexpr float kCanvasScale = 0.01f;

void BuildTextEffect(TextEffect& effect) {
    using namespace kit;
    Node& canvas = effect.GetNode().AddChild("Canvas");
    // The scale tweens act on the parent node, so this factor stays untouched: at a pop of 1.5 the
    // text stands at 0.015 in all.
    canvas.SetLocalScale(kCanvasScale);
    Text("0").FontSize(font::kTitle).With<UiWorldCanvas>().Into(effect.m_LbDam).Into(effect.m_Canvas).ApplyTo(canvas);
}

}  // namespace

GV_TEMPLATE("Prefabs/Effect/TextEffect", BuildTextEffect);
