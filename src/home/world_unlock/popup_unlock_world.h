#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class ItemWorld;
struct DBWorldConfig;

// The world that a first clear has just opened, on its card, once, when the player comes home. A tap closes it and
// lets the home go on with whatever else it opens by itself.
class PopupUnlockWorld : public SingletonPopup<PopupUnlockWorld> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/World/PopupUnlockWorld";
    static PopupUnlockWorld& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupUnlockWorld"); }

    PopupUnlockWorld() { m_CountsInHome = true; }
    using SingletonPopup::Show;
    // The close action hears the world's number.
    void Show(const Shared<DBWorldConfig>& world, Action<int> onClose);
    void Hide() override;

    Ref<ItemWorld> m_ItemWorld;
    Ref<Node> m_LbTapToContinue;
    Shared<DBWorldConfig> m_World;
    Action<int> m_OnClose;
};
