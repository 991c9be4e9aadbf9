#pragma once

#include <vector>

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class E_Fence;

GV_ENUM(FenceType, Wooden, Thorn);

// The arena that a boss fight raises round the hero on a map that is not a walled square: a ring or a rectangle of
// posts that the hero cannot pass and that hurt on touch. The boss wave moves it, raises it as the fight starts and
// tears it down as it ends; boss subwaves stand their bosses in a row across it. Its shape comes from the map.
class BossFence : public Component {
public:
    void OnCreate() override;

    // As a boss fight starts: over the hero, a little ahead of it, or mid-way across an x range that the map walls;
    // then raised.
    void RaiseForFight(Vec2 heroPos, float minX, float maxX, bool mapLimitsX);
    // As the fight ends.
    void TearDown();

    // The arena's centre is where the fence stands.
    void ResetFence();
    void ShowFence();
    void HideFence();
    // Every post raised since the last tear-down dies and vanishes.
    void YieldExp();
    // One post at `position`; none when the template or its pool gives none.
    E_Fence* SpawnFenceOBJ(Vec2 position);
    void LoadPrefabs();
    // Nothing unless the fence is a ring.
    void CreateFenceInCircular();
    // Nothing unless the fence is a rectangle of at least 2 by 2.
    void CreateFenceInRectangular();
    // The same layouts, drawn with plain copies of the preview marker, for laying out a map.
    void CreateFenceInCircularTest();
    void CreateFenceInRectangularTest();

    FenceType m_FenceType = FenceType::Wooden;
    bool m_IsCircularFence = false;
    Vec2 m_CenterPos{0, 0};
    int m_CircularNum = 0;
    int m_CircularRadius = 0;  // whole world units
    float m_HalfWidth = 10;
    float m_HalfHeight = 10;
    int m_HorizontalNum = 5;
    int m_VerticalNum = 5;
    bool m_HasSide = false;  // the rectangle's left and right walls; else only its top and bottom rows
    float dmgFence = 0;      // the touch damage of every post
    Prefab<E_Fence> m_FencePrefabs;
    Ref<Node> m_FenceContainer;             // the live posts' parent; the enemies' when the map sets none
    std::vector<Ref<E_Fence>> m_ListFence;  // each post once
    Prefab<> m_TestFenceOBJ;
    Ref<Node> m_TestFenceContainer;

private:
    // The post places of the ring or of the rectangle round m_CenterPos.
    std::vector<Vec2> CircularPlaces() const;
    std::vector<Vec2> RectangularPlaces() const;
    // The steps before any post of a live raise.
    void PrepareRaise();
    void RaiseAt(const std::vector<Vec2>& places);
    void PreviewAt(const std::vector<Vec2>& places);
};
