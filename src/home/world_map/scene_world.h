#pragma once

#include "engine/tween/tween.h"

#include <vector>

#include "engine/async/task.h"
#include "foundation/scenes/my_scene.h"

struct DBWorldConfig;
struct DBTower;
class ButtonTabHolder;
class ItemWorldAct;
class WorldAchievement;
class UiImage;
class UiLabel;
class ItemTower;
class UiScroll;

// The story worlds side by side in a list that settles on the one nearest its middle, the endless world, and the
// towers. Choosing a playable world makes it the current one and goes back home, where Start plays it.
class SceneWorld : public MyScene {
public:
    static void Open();

    void OnStart() override;
    void Update() override;
    void LateUpdate() override;

    void OnClickBack();
    void ClickTab(int tab);
    void OnStartWorld(const DBWorldConfig& world);
    void DoStart(const DBWorldConfig& world);
    void DoStartEndless(const DBWorldConfig& world);
    void DoStartEventEndless(const DBWorldConfig& world);
    void DoStartEventStory(const DBWorldConfig& world);

    // The story list.
    void LoadWorlds();
    void SpanWorldsToScreenEdges();
    void FadeNamesAtTheEdges();
    // Slides the cell at that position to the middle, unless a slide is under way.
    void ScrollToItem(int position);
    // The same, turning a slide under way.
    void SlideTo(int position);
    void ShowWorldInfo(int world, bool show);
    // A scroll hides the current world's info, and its end shows that of the world it stopped at.
    void OnStartScrollWorld() { ShowWorldInfo(m_CurrentWorldSelect, false); }
    void OnEndScrollWorld(int world) { ShowWorldInfo(world, true); }
    void SnapToNearestWorldAct();
    void LoadEndless();
    void LoadTower();
    // Claims a world goal's row; a refusal shows its error and leaves the row as it was.
    Task<> ClickReceiveAchievement(Ref<WorldAchievement> row);

    bool TEST_WORLD = false;
    Ref<ButtonTabHolder> m_TabHolder;
    Ref<Node> m_StoryPanel, m_EndlessPanel, m_TowerPanel;
    Ref<Node> m_EndlessHolder, m_TowerHolder;
    Ref<Node> m_EmptyNote;
    Ref<UiScroll> m_WorldScroll;
    Ref<Node> m_WorldContent;
    std::vector<Ref<ItemWorldAct>> m_Cells;
    int m_CurrentWorldSelect = 0;
    bool isSnapped = false;

private:
    Ref<ItemWorldAct> AddWorldCell(Node& holder, const Shared<DBWorldConfig>& world);
    Ref<ItemTower> AddTowerCard(Node& holder);
    bool m_Scrolling = false;
    // The cell that the slide under way is heading to.
    int m_SlideTarget = 0;
    Tween m_Slide;
    bool m_WasDragging = false;
};

// A tower's card. Towers cannot be entered yet: a tap says that the keys are short.
class ItemTower : public Component {
public:
    void SetTower(const DBTower& tower);
    void Click();

    Ref<UiLabel> txtName, txtFloor, txtKey;
    Ref<UiImage> imgElement, imgKey, imgTower;
};

namespace WorldUtils {

// Once the world's completion reaches its rooms less one.
bool HasWorldComplete(int world);

}  // namespace WorldUtils
