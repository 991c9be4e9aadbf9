#include "engine/scene/scenes.h"
#include "engine/ui/ui_label.h"
#include "events/event_mode/item_event.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/my_canvas_scaler.h"
#include "foundation/scenes/scene_config.h"
#include "home/event_scene/scene_event.h"
#include "rewards/slots/item_hero.h"

using namespace kit;

namespace {

// Below the header, which shows the title and the way back: the events in a scrolling list, and the heroes in a
// row of tiles under them.
constexpr float kHeaderRoom = 160;

void BuildSceneEvent(SceneEvent& scene) {
    Page(scene, {.gap = 12, .backdrop = "Home/HomeBg"}, Spacer(kHeaderRoom),
         Scroll(Column({.gap = 16}).Named("EventHolder").Into(scene.eventHolder)).Grow(),
         Panel(Caption("Choose your hero").Localized("event_choose_hero", LanguageCategory::Default),
               ScrollRow(Row({.gap = 10}).Named("GridHeroes").Into(scene.m_GridHeroesList))));
    scene.m_PrefabItemHero = Prefab<ItemHero>::Load(ItemHero::kTemplate);
    scene.prefab_ItemEvent = Prefab<ItemEvent>::Load(ItemEvent::kTemplate);
    scene.GetNode().Add<MyCanvasScaler>();
}
GV_SCENE(SceneConfig::SCENE_EVENT, BuildSceneEvent);

}  // namespace
