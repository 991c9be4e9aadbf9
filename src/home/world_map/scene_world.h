#pragma once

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
class WorldActListAdapter;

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

    // Hands the story list its way into a world; the list loads itself.
    void LoadWorlds();
    void SpanWorldsToScreenEdges();
    void FadeNamesAtTheEdges();
    // The story list's rule for its cells, over the cells that the scene holds itself.
    void ShowWorldInfo(int world, bool show);
    void OnStartScrollWorld() { ShowWorldInfo(m_CurrentWorldSelect, false); }
    void OnEndScrollWorld(int world) { ShowWorldInfo(world, true); }
    void LoadEndless();
    // The map lists no event's endless world.
    void LoadEventEndless() {}
    void LoadTower();
    // Claims a world goal's row; a refusal shows its error and leaves the row as it was.
    Task<> ClickReceiveAchievement(Ref<WorldAchievement> row);

    bool TEST_WORLD = false;
    Ref<ButtonTabHolder> m_TabHolder;
    Ref<Node> m_StoryPanel, m_EndlessPanel, m_TowerPanel;
    Ref<Node> m_EndlessHolder, m_TowerHolder;
    Ref<Node> m_EmptyNote;
    // The story worlds.
    Ref<WorldActListAdapter> worldActListAdapter;
    // Cells beside the list's; the map makes none.
    std::vector<Ref<ItemWorldAct>> m_Cells;
    int m_CurrentWorldSelect = 0;

private:
    Ref<ItemWorldAct> AddWorldCell(Node& holder, const Shared<DBWorldConfig>& world);
    Ref<ItemTower> AddTowerCard(Node& holder);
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
