#pragma once

#include <vector>

#include "engine/ui/ui_control.h"

class UiScroll;

// A horizontal scroll view that settles on an item: once a fling has slowed down, or the finger lets go of a view
// that is not moving, it glides to the item nearest its middle. Beside the UiScroll of the same node; listItem holds
// the items of its content in order, all of them unless set.
class DynamicScrollView : public UiControl {
public:
    Ref<UiScroll> scrollRect;
    Ref<UiRect> content;
    std::vector<Ref<Node>> listItem;
    // Canvas units a second below which a fling settles.
    float minScrollSpeed = 150;
    Action<> m_OnStartScroll;
    // With the 1-based number of the item settled on.
    Action<int> m_OnEndScroll;

    void OnCreate() override;

    // Glides in half a second to position index / (count - 1), 0 being the first item.
    void ScrollToItem(int item_id);
    void SetDynamicMode(bool is_on) { dynamicMode = is_on; }
    bool IsDynamicMode() const { return dynamicMode; }
    // The item nearest the middle of the view; 0 with none.
    int NearestItem() const;

    void OnPointerDown(const UiPointer&) override;
    void OnPointerUp(const UiPointer&) override { dynamicMode = true; }
    void OnBeginDrag(const UiPointer&) override;
    void OnEndDrag(const UiPointer&) override;

protected:
    void Update() override;

private:
    void StopTweens();

    bool dynamicMode = true;
    float scrollSpeed = 0;
};
