#include "run/drops/pickup_looks.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "run/drops/item_drop_controller.h"

void ShowOnlyLook(std::initializer_list<Ref<SpriteRenderer>> looks, int index, ItemDropController* pickup) {
    int i = 0;
    for (const Ref<SpriteRenderer>& look : looks) {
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
    Tweens::MoveLocalY(GetNode(), GetNode().LocalPosition().y + m_Height, m_Seconds)
        .SetLoops(Tween::kForever, LoopMode::Yoyo)
        .SetEase(Ease::InOutSine);
}
