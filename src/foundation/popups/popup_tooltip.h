#pragma once

#include "foundation/singletons/singleton_popup.h"

class UiLabel;

// Moves `box` right until it stands `margin` of its own units inside the screen's left edge.
void KeepInsideLeftEdge(Node& box, float margin = 5);

// A short note beside whatever the player tapped; the next touch anywhere, on the note too, or key takes it away. It
// ends with its scene. The vertical kind shares its instance: whichever is live is the tooltip.
class PopupTooltip : public SingletonPopup<PopupTooltip> {
public:
    static PopupTooltip& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupTooltip", "PopupTooltip");
    }

    // At the middle of `forObject`, which may lie on any canvas.
    void ShowInfo(std::string_view textInfo, Node& forObject);
    // At a position of the tooltip's own canvas.
    void ShowInfo(std::string_view textInfo, Vec2 pos);

    // Keeps the info box inside the left edge of the screen.
    void AdjustPosition();

    void OnCreate() override {}
    void Update() override;
    void LateUpdate() override;

    Ref<UiLabel> txtInfo;
    // The box, and the point that it hangs from.
    Ref<Node> itemInfo;
    Ref<Node> objectCenter;
    bool m_AutoAdjustPos = true;
    // The frame it was shown in, whose input opened it.
    int64_t m_ShownFrame = -1;
};

// The same note above its point rather than beside it.
class PopupTooltipVertical : public PopupTooltip {
public:
    static PopupTooltip& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupTooltipVertical", "PopupTooltipVertical");
    }
};
