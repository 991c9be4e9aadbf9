#pragma once

#include "engine/tween/tween.h"

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

struct DBWorldConfig;
class ItemWorldAct;
class UiList;
class UiScroll;

namespace kit {
class View;
}

// One story world of the list: whether it can be entered, and whether its chapter info shows.
struct WorldActListItemModel {
    Shared<DBWorldConfig> world;
    bool isLocked = false;
    bool isShowInfo = false;
};

// The cell of the story list, which finds its world at "ItemWorldAct".
class WorldActListItemViewsHolder : public Component {
public:
    Ref<ItemWorldAct> itemWorldAct;

    void OnCreate() override { CollectViews(); }
    void CollectViews();
};

// The story worlds side by side over a recycling list: only the cells in view exist, and each that scrolls in is
// bound to the world at its position. The list settles on the world nearest its middle, and that world shows its
// chapter info.
class WorldActListAdapter : public Component {
public:
    // `cell` is the world's cell, which goes under each of the list's cells as "ItemWorldAct".
    static kit::View Describe(WorldActListAdapter& adapter, const kit::View& cell);

    void OnStart() override;
    void LateUpdate() override;

    // Builds the models from the story worlds and the current world, and centres the current one.
    void RetrieveDataAndUpdate();
    void SetItems(std::vector<WorldActListItemModel> items);
    void AddItemsAt(int index, std::vector<WorldActListItemModel> items);
    void RemoveItemsFrom(int index, int count);
    int Count() const { return static_cast<int>(Data.size()); }

    // Slides the cell at that position to the middle, unless a slide is under way.
    void ScrollToItem(int position);
    // The same, turning a slide under way, for the arrow keys.
    void SlideTo(int position);
    bool IsSliding() const { return m_Scrolling; }
    // The position that the slide under way is heading to.
    int SlideTarget() const { return m_SlideTarget; }
    void ShowWorldInfo(int world, bool show);
    // A scroll hides the current world's info, and its end shows that of the world it stopped at.
    void OnStartScrollWorld() { ShowWorldInfo(m_CurrentWorldSelect, false); }
    void OnEndScrollWorld(int world) { ShowWorldInfo(world, true); }
    void SnapToNearestWorldAct();

    // The cells in view, in the list's order.
    std::vector<Ref<ItemWorldAct>> VisibleCells() const;
    // None while the position is out of view.
    Ref<ItemWorldAct> CellAt(int position) const;

    std::vector<WorldActListItemModel> Data;
    bool isSnapped = false;
    int m_CurrentWorldSelect = 0;
    // Handed to every cell as its way in.
    Action<const DBWorldConfig&> m_OnStartWorld;
    bool TEST_WORLD = false;
    Ref<UiList> m_List;

private:
    void Fill(Node& cell, int index);
    void Refresh();
    // Room at both ends, so that the first and the last world can stand in the middle too.
    void KeepEndsCentred();
    UiScroll& Scroll() const;

    bool m_Scrolling = false;
    int m_SlideTarget = 0;
    Tween m_Slide;
    bool m_WasDragging = false;
};
