// The stand-alone loadout under the header: the chosen hero dancing beside its details and the buttons of its
// level-up panel and looks, then the panel on show (the six slots in a row over the gear not worn and the merge
// button, or the hero's level-up and evolution), and the grid of heroes at the bottom, where the thumb rests.

#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/my_canvas_scaler.h"
#include "foundation/scenes/scene_config.h"
#include "loadout/equipment/gear_views.h"
#include "loadout/equipment/scene_equipment.h"
#include "loadout/heroes/hero_views.h"
#include "loadout/heroes/panel_hero_upgrade.h"

namespace {

using namespace kit;

// Below the header.
constexpr float kHeaderRoom = 160;
constexpr float kStageHeight = 150;
// Six in a row across the narrowest screen.
constexpr float kSlot = 84;
// Two whole rows of cards.
constexpr float kCardsHeight = 360;

void BuildSceneEquipment(SceneEquipment& scene) {
    Page(scene, {.gap = 8, .backdrop = "Home/HomeBg"}, Spacer(kHeaderRoom),
         Stack(HeroViews::Stage(kStageHeight, scene.m_Grid),
               HeroViews::Details(scene.panelHeroDetail).At(Anchor::TopLeft, {16, 0}),
               // The hero panel's own details, in the same place while the panel is open.
               HeroViews::Details(scene.m_UpgradeDetails).Hidden().At(Anchor::TopLeft, {16, 0}),
               Column({.gap = 8},
                      PictureButton("BtnLevelUpInfo", icons::kUp, "Hero", 72)
                          .Localized("hero_upgrade", LanguageCategory::Hero)
                          .Add(Badge().Named("icon_notice").Hidden())
                          .OnTap(scene, &SceneEquipment::ClickUpgrade)
                          .Into(scene.btnLevelUpInfo),
                      PictureButton("BtnOutfit", "Images/Morvane/Skin/skin_button", "Looks", 72)
                          .Localized("outfit", LanguageCategory::Hero)
                          .OnTap(scene, &SceneEquipment::ClickSkins)
                          .Into(scene.btnOutfit))
                   .At(Anchor::BottomRight, {-16, 8}))
             .FillWidth(),
         Stack(Column({.gap = 8}, GearViews::Slots(scene.playerEquipmentUI, kSlot),
                      GearViews::Inventory(scene.panelListEquipments, 5,
                                           SmallButton("BtnFuse", "Merge", Tone::Reward)
                                               .Localized("merge", LanguageCategory::Equipment)
                                               .Add(Badge().Named("icon_notice").Hidden())
                                               .OnTap(scene, &SceneEquipment::ClickFuse)
                                               .Into(scene.btnFuse)))
                   .Named("PanelEquipment")
                   .Into(scene.m_PanelEquipment)
                   .FillWidth(16)
                   .FillHeight(),
               HeroViews::UpgradePanel(scene.panelHeroUpgrade)
                   .Do([&scene](Node& panel) {
                       panel.Require<PanelHeroUpgrade>().panelHeroDetails = scene.m_UpgradeDetails;
                   })
                   .At(Anchor::Top))
             .FillWidth()
             .Grow(),
         HeroViews::Cards(kCardsHeight, scene.m_Grid)
             .FillWidth(16)
             .Named("PanelListHeroes")
             .Into(scene.m_PanelListHeroes));
    scene.GetNode().Add<MyCanvasScaler>();
}

}  // namespace

GV_SCENE(SceneConfig::SCENE_EQUIPMENT, BuildSceneEquipment);
