/*
 * Switches a pickup between its pictures and floats its display. The gold and ruby components turn
 * a size into an index for ShowOnlyLook, which also points the pickup's m_Sprite at the picture
 * shown. PickupBob works apart from them, starting an endless tween whenever it is enabled.
 */
#include "run/drops/pickup_looks.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "run/drops/item_drop_controller.h"

void ShowOnlyLook(std::initializer_list<Ref<SpriteRenderer>> looks, int index, ItemDropController* pickup) {
    int i = 0;
    for (const Ref<SpriteRenderer>& look : looks) {
        // Empty looks are counted too, so a missing one does not shift the rest: with the second
        // of three unset, index 2 still shows the third.
        const bool shown = i++ == index;
        if (!look) continue;
        look->GetNode().SetActive(shown);
        if (shown && pickup) pickup->m_Sprite = look;
    }
}

void GoldItemController::OnCreate() {
    if (!m_ItemDropController) m_ItemDropController = GetNode().Get<ItemDropController>();
    ResetImage();
}

void GoldItemController::ResetImage() {
    ShowOnlyLook({m_Gold, m_PileOfGold, m_BagOfGold}, 0, m_ItemDropController.Get());
}

void GoldItemController::SetGoldImage(GoldDropType type) {
    ItemDropController* pickup = m_ItemDropController.Get();
    if (pickup && type != GoldDropType::None) pickup->m_GoldType = type;
    ShowOnlyLook({m_Gold, m_PileOfGold, m_BagOfGold}, static_cast<int>(type) - 1, pickup);
}

void RubyItemController::OnCreate() {
    if (!m_ItemDropController) m_ItemDropController = GetNode().Get<ItemDropController>();
    ResetImage();
}

void RubyItemController::ResetImage() {
    ShowOnlyLook({m_Ruby, m_PileOfRuby, m_BagOfRuby}, 0, m_ItemDropController.Get());
}

void RubyItemController::SetRubyImage(RubyDropType type) {
    ItemDropController* pickup = m_ItemDropController.Get();
    if (pickup && type != RubyDropType::None) pickup->m_RubyType = type;
    ShowOnlyLook({m_Ruby, m_PileOfRuby, m_BagOfRuby}, static_cast<int>(type) - 1, pickup);
}

void PickupBob::OnCreate() {
    m_Rest = GetNode().LocalPosition().y;
    m_Since = Time::Now(Clock::Game);
}

void PickupBob::OnEnable() {
    Node& node = GetNode();
    node.SetLocalPosition({node.LocalPosition().x, m_Rest});
    // Up and down is one beat; a negative delay starts the bob as far into its beat as it would be by now.
    const double beat = 2.0 * m_Seconds;
    // With m_Seconds at 0.6 a beat lasts 1.2 s; enabled 3 s after creation, the bob is 0.6 s in,
    // at its top. A zero beat skips fmod, which would give NaN.
    const double into = beat > 0 ? std::fmod(Time::Now(Clock::Game) - m_Since, beat) : 0;
    m_Bob = Tweens::MoveLocalY(node, m_Rest + m_Height, m_Seconds)
                .SetLoops(Tween::kForever, LoopMode::Yoyo)
                .SetEase(Ease::InOutSine)
                .SetDelay(-static_cast<float>(into));
}

void PickupBob::OnDisable() {
    // The tween loops forever, so without this it would outlast the disabling and the next
    // OnEnable would start a second one.
    m_Bob.Kill();
}
