// The world map: a title with the way back, the three tabs, and under the story tab the worlds side by side, each a
// big picture with its name, its story and the way in, or a padlock and what opens it.

#include "data/catalogue/worlds/db_world_config.h"
#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/my_canvas_scaler.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/tabs/button_tab.h"
#include "foundation/tabs/button_tab_holder.h"
#include "foundation/tabs/tab_views.h"
#include "home/world_map/item_world_act.h"
#include "home/world_map/scene_world.h"
#include "home/world_map/world_act_list_adapter.h"

using namespace kit;

namespace {

// One view serves both the story list and AddWorldCell. The story, the lock message and the Enter
// button sit together under ChapterInfo, so that hiding m_ChapterInfo takes all three away while
// the picture and the name stay. The padlock and the lock message start hidden, and a cell shows
// them only once something turns them on.
View WorldCell() {
    return Make<ItemWorldAct>([](ItemWorldAct& cell) {
        return Column({.gap = 12},
                      Stack(View("Art").Size(ItemWorldAct::kWidth, 300).Into(cell.m_ArtHolder),
                            Icon(icons::kLock, 96).Named("ImgLock").Hidden().Into(cell.m_ImgLock)),
                      Title().Outlined().Named("LbName").Into(cell.txtName),
                      Column({.gap = 10}, Paragraph().Outlined().Named("LbStory").Into(cell.txtStory),
                             Caption().Outlined().Named("LbLockMsg").Hidden().Into(cell.txtLockMsg),
                             Button("BtnEnter", Tone::Confirm, Text("Enter").Into(cell.txtEnter))
                                 .Size(260, 96)
                                 .OnTap(cell, &ItemWorldAct::OnClickEnter)
                                 .Into(cell.m_BtnEnter))
                          .Width(ItemWorldAct::kWidth)
                          .Named("ChapterInfo")
                          .Into(cell.m_ChapterInfo));
    });
}

// `into` is captured by reference and assigned while the view is being built, not when this
// function returns. The Ref handed in must therefore still exist when Build runs. Tapping anywhere
// on the panel counts as a tap on the card.
View TowerCard(Ref<ItemTower>& into) {
    return Make<ItemTower>([&into](ItemTower& card) {
        into = card;
        return Panel(Row({.gap = 12}, Icon(icons::kShield, 72).Into(card.imgTower),
                         Column({.gap = 4, .align = UiAlign::Start}, Title().Into(card.txtName),
                                Caption().Into(card.txtFloor))
                             .Grow(),
                         Icon({}, 48).Named("Element").Into(card.imgElement),
                         Price(icons::kStar, "0/0").Into(card.txtKey).Into(card.imgKey)))
            .OnTap(card, &ItemTower::Click);
    });
}

// Builds the node tree and fills the scene's Refs on the way: each Into and each Make callback
// stores the node or component it has just made. Code that reads m_TabHolder, the panels or the
// holders needs this to have run. The story panel starts visible, while the other two and the
// empty note start hidden.
void BuildSceneWorld(SceneWorld& scene) {
    Page(scene, {.backdrop = "Home/HomeBg"},
         Row({.gap = 12}, IconButton("BtnBack", icons::kBack).OnTap(scene, &SceneWorld::OnClickBack),
             Title("World Map").Localized("world_map", LanguageCategory::Home).Outlined().Grow(),
             // As wide as the back button, so that the title stands in the middle of the screen.
             Spacer(68)),
         Make<ButtonTabHolder>([&scene](ButtonTabHolder& tabs) {
             // The numbers 0, 1 and 2 follow the order in which the tabs join listButtonTabs. A
             // tab put between two others needs the later ones renumbered, or place and number no
             // longer agree.
             scene.m_TabHolder = tabs;
             return Row({.gap = 6},
                        ButtonTabView("TabStory", "Story", 0)
                            .Localized("tab_story", LanguageCategory::Home)
                            .Into(tabs.listButtonTabs),
                        ButtonTabView("TabEndless", "Endless", 1)
                            .Localized("tab_endless", LanguageCategory::Home)
                            .Into(tabs.listButtonTabs),
                        ButtonTabView("TabTower", "Towers", 2)
                            .Localized("tab_towers", LanguageCategory::Home)
                            .Into(tabs.listButtonTabs));
         }),
         Stack(Make<WorldActListAdapter>([&scene](WorldActListAdapter& list) {
                   // The adapter sits on the very node that becomes m_StoryPanel, so hiding the
                   // panel hides the list with it, and the key handling can test that one node.
                   scene.worldActListAdapter = list;
                   return WorldActListAdapter::Describe(list, WorldCell());
               })
                   .FillWidth()
                   .FillHeight()
                   .Named("StoryPanel")
                   .Into(scene.m_StoryPanel),
               Scroll(Column({.gap = 16}).Named("EndlessHolder").Into(scene.m_EndlessHolder))
                   .Named("EndlessPanel")
                   .Hidden()
                   .Into(scene.m_EndlessPanel),
               Scroll(Column({.gap = 12}).Named("TowerHolder").Into(scene.m_TowerHolder))
                   .Named("TowerPanel")
                   .Hidden()
                   .Into(scene.m_TowerPanel),
               // In place of a tab whose list holds nothing yet.
               Column({.gap = 12}, Icon(icons::kLock, 96),
                      Title("Coming soon!").Localized("coming_soon", LanguageCategory::Common).Outlined())
                   .Named("EmptyNote")
                   .Over(Anchor::Center, {0, 60})
                   .Hidden()
                   .Into(scene.m_EmptyNote))
             .FillWidth()
             .Grow());
    scene.GetNode().Add<MyCanvasScaler>();
}
GV_SCENE(SceneConfig::SCENE_WORLD, BuildSceneWorld);

}  // namespace

// The cell is only built and named here; binding a world to it is left to the caller. World 3
// gives "ItemWorldAct_3", and a null world gives "ItemWorldAct_0" instead of failing.
Ref<ItemWorldAct> SceneWorld::AddWorldCell(Node& holder, const Shared<DBWorldConfig>& world) {
    return WorldCell()
        .Named("ItemWorldAct_" + std::to_string(world ? world->index : 0))
        .Build(holder)
        .Get<ItemWorldAct>();
}

// `card` is filled by TowerCard's callback during Build, so it is empty before that call and valid
// after it. The labels still hold their defaults, such as "0/0", until SetTower is called.
Ref<ItemTower> SceneWorld::AddTowerCard(Node& holder) {
    Ref<ItemTower> card;
    TowerCard(card).Named("ItemTower").Build(holder);
    return card;
}
