#include "app/event_scene/scene_event.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/my_canvas_scaler.h"
#include "foundation/scenes/scene_config.h"
#include "loadout/heroes/item_hero.h"

using namespace kit;

namespace {

// The events in a scrolling list, the heroes in a row of tiles below them, and the way back at the top.
void BuildSceneEvent(SceneEvent& scene) {
    Page(scene,
         Row(IconButton("BtnBack", icons::kBack).OnTap(scene, &SceneEvent::OnClickBack),
             Title("Events").Localized("event", LanguageCategory::Default).Grow().Into(scene.m_LbTitle)),
         Scroll(Column({.gap = 12}).Named("EventHolder").Into(scene.eventHolder)).Grow(),
         Panel(Caption("Choose your hero"),
               Grid({.gap = 10, .columns = 4}).Named("GridHeroes").Into(scene.m_GridHeroesList)));
    scene.m_PrefabItemHero = Prefab<ItemHero>::Load(ItemHero::kTemplate);
    scene.GetNode().Add<MyCanvasScaler>();
}
GV_SCENE(SceneConfig::SCENE_EVENT, BuildSceneEvent);

}  // namespace
