// The home screen: under the header, the current world on a big card with the start button beneath, the feature
// buttons down both sides, and the bar of the five tabs along the bottom, where the thumb rests.

#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "foundation/images/remote_image.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/my_canvas_scaler.h"
#include "foundation/scenes/scene_config.h"
#include "home/battle/daily_challenge_views.h"
#include "home/battle/feature_columns_fit.h"
#include "home/battle/home_bg.h"
#include "home/battle/home_panels.h"
#include "home/battle/trials_views.h"
#include "home/battle/ui_bottom_home.h"
#include "home/features/home_features.h"
#include "home/offers/home_offer_strip.h"
#include "home/scene/scene_home.h"
#include "home/talents/talent_screen.h"
#include "home/world_map/item_world.h"
#include "loadout/equipment/ui_equipment_view.h"
#include "shop/offers/offer_column.h"
#include "shop/tab/ui_shop_view.h"

using namespace kit;

namespace {

// Height left free at the top of the page, so that no panel starts beneath the header.
constexpr float kHeaderRoom = 176;
// The tab buttons are 16 lower than the bar, 124 - 16 = 108, which leaves room for the row's
// padding of 8 above and below. The blocker over the tabs uses the same height, so a change here
// keeps all three in step.
constexpr float kBarHeight = 124;
constexpr Color kBarColor = Color::Hex(0x2b2040);
// The switch between the story and the daily challenge, one at a time, sits low between the two columns of feature
// buttons, whose lowest ones it would cover in a corner.
constexpr float kModeSwitchLift = 4;
// The feature columns stand beside the world card, each as wide as a button's longest caption and reaching into the
// page's margin, so the card takes only the room between them; its picture keeps the shape of a world's art.
constexpr float kColumnInset = -8;
// The 32 beyond the picture is the room for the caption. Both side columns and the column of
// feature buttons nested in each use this width.
constexpr float kColumnWidth = FeatureColumnsFit::kPicture + 32;
// The offers along the top, and the columns below them, which shrink to the room between the offers and the bottom.
constexpr Vec2 kOffersAt = {12, -6};
// Serves twice: as the columns' distance from the bottom edge and as the bottom margin given to
// the component that fits them. The two have to agree, or the fit would reckon with the wrong
// room.
constexpr float kColumnsLift = 20;
constexpr Vec2 kWorldArt = {380, 240};

// Builds one tab and stores its button in the given scene field, which the refresh later uses for
// the lock and the badge. Picture, caption, background and lock are handed to the button itself.
// The caption, the lock and the badge start hidden, so a new tab looks open until the first
// refresh locks it.
View BarButton(SceneHome& scene, std::string_view name, std::string_view icon, std::string_view label,
               std::string_view term, void (SceneHome::*open)(), Ref<ButtonBottomHome>& into,
               const View& badge = Badge()) {
    // Icon, label, term and badge are captured by value because they are parameters of this
    // function and would be gone if the builder ran after it returned. The rest is captured by
    // reference, which is fine for the scene and for the button field, since both live outside
    // this call.
    return Make<ButtonBottomHome>([&, icon, label, term, badge](ButtonBottomHome& button) {
               into = button;
               return Stack(Tinted(shapes::kRounded, Color::Hex(0x3a2d4d)).Cover(4).IntoBackground(button.btnBG),
                            Column({.gap = 2}, Icon(icon, 56).Into(button.icon),
                                   Caption(label).Localized(term, LanguageCategory::Home).Hidden().Into(button.txtBtn)),
                            Icon(icons::kLock, 30)
                                .Over(Anchor::TopRight, {-6, -8})
                                .Hidden()
                                .Named("Lock")
                                .Into(button.m_ImgLock),
                            badge.Named("icon_notice").Hidden())
                   .Height(kBarHeight - 16);
           })
        .Grow()
        .Named(name)
        .OnTap(scene, [&scene, open] { (scene.*open)(); });
}

// A red dot, with a plus while some gear would be better worn, or an arrow while worn gear can be raised.
View LoadoutBadge(SceneHome& scene) {
    // The plain sprite is left empty on purpose. ShowLoadoutNoti picks it when there is only
    // something to merge or a hero to raise, and an empty sprite makes it hide the small picture,
    // which leaves the bare dot. With gear both to wear and to raise, the plus wins.
    scene.sprNoti = {};
    scene.sprNotiEquip = Sprite::Load(icons::kPlus);
    scene.sprNotiUpgrade = Sprite::Load(icons::kUp);
    return Badge().Add(Icon({}, 20).Named("ImgLoadoutNoti").Hidden().Into(scene.imgLoadoutNoti));
}

// The bar and its five buttons are built together, and the bar learns its buttons afterwards.
View BottomBar(SceneHome& scene) {
    return Make<UIBottomHome>([&scene](UIBottomHome& bar) {
               scene.panelBottom = bar;
               return Row({.gap = 6, .padding = {8, 8}},
                          BarButton(scene, "BtnShop", icons::kGift, "Shop", "tab_shop", &SceneHome::OnClickShop,
                                    scene.m_BtnShop),
                          BarButton(scene, "BtnLoadout", icons::kShield, "Loadout", "tab_loadout",
                                    &SceneHome::OnClickEquipment, scene.m_BtnLoadout, LoadoutBadge(scene)),
                          BarButton(scene, "BtnBattle", icons::kSword, "Battle", "tab_battle",
                                    &SceneHome::OnClickBattle, scene.m_BtnBattle),
                          BarButton(scene, "BtnChallengeMode", icons::kTrophy, "Trials", "tab_trials",
                                    &SceneHome::OnClickTrials, scene.m_BtnChallengeMode),
                          BarButton(scene, "BtnTalent", icons::kUpgrade, "Talent", "tab_talent",
                                    &SceneHome::OnClickEvolve, scene.m_BtnTalent))
                   .FillWidth()
                   .Background(shapes::kRounded, kBarColor);
           })
        .Named("PanelBottom")
        .Do([&scene](Node&) {
            // The list takes over the five button fields, which are set only while the buttons'
            // builders run, so it has to be filled after them; earlier it would hold empty refs.
            // It follows the order of the row from left to right, and a new tab has to be added in
            // both places.
            if (scene.panelBottom)
                scene.panelBottom->listBtn = {scene.m_BtnShop, scene.m_BtnLoadout, scene.m_BtnBattle,
                                              scene.m_BtnChallengeMode, scene.m_BtnTalent};
        });
}

// Everything particular to a button comes from its table row, the tap handler included. The button
// starts hidden and is shown by CheckGameFeaturesUnlockStatus once the row's rule allows it. Its
// node is added to m_FeatureButtons, the list that the visibility refresh and RowButton go
// through; a button left out of it would stay hidden. The row's feature and decoration are copied
// into the callbacks, so these do not depend on the reference to the row.
View FeatureButton(SceneHome& scene, const HomeFeature& row) {
    return PictureButton(row.button, row.icon, row.caption, FeatureColumnsFit::kPicture)
        .Localized(row.caption, LanguageCategory::GameFeatures)
        .Wrapped()
        .Add(Badge().Named("icon_notice").Hidden())
        .Hidden()
        .OnTap(scene, row.press)
        .Do([&scene, feature = row.feature](Node& node) { scene.m_FeatureButtons.emplace_back(feature, node); })
        .Do([decorate = row.decorate](Node& node) {
            // A row may come without a decoration, and calling an empty one would fail.
            if (decorate) decorate(node);
        });
}

// Builds a button for each row of the given side, in the order of the table, whether or not the
// feature is unlocked yet. A new row therefore appears here without a change to this function, and
// moving a row moves its button.
View FeatureColumn(SceneHome& scene, HomeFeature::Side side) {
    std::vector<View> buttons;
    for (const HomeFeature& row : HomeFeatures::All())
        if (row.side == side) buttons.push_back(FeatureButton(scene, row));
    return Column({.gap = FeatureColumnsFit::kGap}, buttons).Width(kColumnWidth);
}

// Rubies for an advert, on top of the right-hand column while the pacing allows one.
View RubyAdvertButton(SceneHome& scene) {
    // This button belongs to no table row, so the refresh reaches it through its own field and
    // asks HomeUtils::CanShowBtnRuby. It starts hidden to keep it from flashing up before that
    // first answer.
    return PictureButton("BtnAdsRuby", icons::kRuby, "Free", FeatureColumnsFit::kPicture)
        .Localized("free", LanguageCategory::Shop)
        .Add(Icon(icons::kVideo, 34).Over(Anchor::TopRight, {4, 4}))
        .OnTap(scene, &SceneHome::ShowPopupRubyAds)
        .Hidden()
        .Into(scene.btnAdsRuby);
}

// The world events, in the event scene.
View WorldEventButton(SceneHome& scene) {
    // Unlike its neighbours it starts visible, has no badge and is not kept in a scene field, so
    // the feature refresh does not touch it.
    return PictureButton("BtnWorldEvent", "Images/GameFeatureIcon/icFeature_WorldEvent", "Events", 84)
        .Localized("event", LanguageCategory::Default)
        .OnTap(scene, &SceneHome::OnClickEvent);
}

// The bag of keys, tokens, shards, chests and materials; lit while a chest in it waits to be opened.
View InventoryButton(SceneHome& scene) {
    // The field is what CheckNotiFeature_Inventory uses to switch the badge. The button itself
    // starts visible and has no unlock rule here.
    return PictureButton("BtnInventory", "Images/GameFeatureIcon/icFeature_Inventory", "Bag", 84)
        .Localized("inventory", LanguageCategory::Home)
        .Add(Badge().Named("icon_notice").Hidden())
        .OnTap(scene, &SceneHome::OnClickInventory)
        .Into(scene.btnInventory);
}

// The chests of the world's goals, in the card's corner; lit while one can be claimed.
View ChapterChestButton(SceneHome& scene) {
    // The offset is measured from the card's lower right corner, 150 to the left and 110 up, which
    // places the button on the art and clear of the edge. CheckChapterChest switches its badge.
    return IconButton("BtnChapterChest", "Images/GameFeatureIcon/icFeature_ChapterChest", Tone::Info)
        .Add(Badge().Named("icon_notice").Hidden())
        .OnTap(scene, &SceneHome::OnClickChapterChest)
        .Into(scene.btnChapterChest)
        .Over(Anchor::BottomRight, {-150, 110});
}

// Lays out the card and hands its parts to ItemWorld. The art holder, name and status are left
// blank here, and the story line starts hidden. A tap on the card goes to ItemWorld::OnClick; the
// "World map" label has no handler of its own, while the chest button has one.
View WorldCard(SceneHome& scene) {
    return Make<ItemWorld>([&scene](ItemWorld& card) {
               scene.itemWorld = card;
               return Column({.gap = 8},
                             Stack(View("Art").Size(kWorldArt.x, kWorldArt.y).Into(card.m_ArtHolder),
                                   Ribbon().Named("LbWorldName").Over(Anchor::Top, {0, 18}).Into(card.txtName),
                                   Counter(icons::kLeft, "World map")
                                       .Localized("world_map", LanguageCategory::Home)
                                       .Over(Anchor::Bottom, {0, 34}),
                                   ChapterChestButton(scene)),
                             Text().Outlined().Named("LbStatus").Into(card.txtStatus),
                             Paragraph().Outlined().Named("LbStory").Hidden().Into(card.txtStory))
                   .OnTap(card, &ItemWorld::OnClick);
           })
        .Named("ItemWorld");
}

// Stacks the centre panel, the two columns, the offers and the mode switch over each other, each
// with its own anchor. The story panel starts visible and the daily challenge hidden; both switch
// buttons start hidden. They share one spot, so showing both at once would put one over the other.
// The whole panel is hidden until SwitchTab shows it.
View BattlePanel(SceneHome& scene) {
    return Make<UIBattle>([&scene](UIBattle& panel) {
               scene.panelBattle = panel;
               // The component is added before the layout because the columns and the offers
               // register with it as they are built. The callbacks refer to the component itself,
               // so it must stay on the panel while they can still run.
               FeatureColumnsFit& fit = panel.GetNode().Add<FeatureColumnsFit>();
               // Offsets count upwards, so the offers' y of -6 means 6 below the top edge, and the
               // sign is turned to get a margin of 6.
               fit.m_TopMargin = -kOffersAt.y;
               fit.m_BottomMargin = kColumnsLift;
               // The side columns mirror each other: the inset of -8 moves the left one 8 to the
               // left, and its negation moves the right one 8 to the right. Both hang from the
               // bottom corners, so their feet stay put when their height changes.
               return Stack(
                   Column({.gap = 18},
                          Column({.gap = 18}, WorldCard(scene),
                                 Button("BtnStart", Tone::Reward,
                                        Title("Start").Localized("start", LanguageCategory::Home),
                                        Price(icons::kStamina, "x5").Named("StaminaCost").Into(scene.txtStamina))
                                     .Size(360, 112)
                                     .OnTap(scene, &SceneHome::ClickStart)
                                     .Into(scene.m_BtnStart)
                                     .Pulse())
                              .Named("MainStoryPanel")
                              .Into(scene.m_MainStoryPanel),
                          DailyChallengePanelView(scene).Hidden().Into(scene.m_DailyChallengePanel))
                       .At(Anchor::Center, {0, 10}),
                   Column({.gap = FeatureColumnsFit::kGap}, FeatureColumn(scene, HomeFeature::Side::Left),
                          WorldEventButton(scene), InventoryButton(scene))
                       .Width(kColumnWidth)
                       .Named("FeaturesLeft")
                       .At(Anchor::BottomLeft, {kColumnInset, kColumnsLift})
                       .Do([&fit](Node& node) { fit.m_Columns.emplace_back(node); }),
                   Row({.gap = 10}, OfferColumn::Describe().Into(scene.m_OfferColumn),
                       OfferMgr::HomeStrip::Describe().Into(scene.offerMgr))
                       .Named("HomeOffers")
                       .At(Anchor::TopLeft, kOffersAt)
                       .Do([&fit](Node& node) { fit.m_Offers = node; }),
                   Column({.gap = FeatureColumnsFit::kGap}, RubyAdvertButton(scene),
                          FeatureColumn(scene, HomeFeature::Side::Right))
                       .Width(kColumnWidth)
                       .Named("FeaturesRight")
                       .At(Anchor::BottomRight, {-kColumnInset, kColumnsLift})
                       .Do([&fit](Node& node) { fit.m_Columns.emplace_back(node); }),
                   SmallButton("BtnToDailyChallenge", "Daily", Tone::Info)
                       .Localized("to_daily_challenge", LanguageCategory::Home)
                       .Add(Badge().Named("icon_notice").Hidden())
                       .Hidden()
                       .OnTap(scene, &SceneHome::OnClickDailyChallenge)
                       .Into(scene.m_ToDailyChallengeBtn)
                       .At(Anchor::Bottom, {0, kModeSwitchLift}),
                   SmallButton("BtnToMainStory", "Story", Tone::Info)
                       .Localized("to_main_story", LanguageCategory::Home)
                       .Hidden()
                       .OnTap(scene, &SceneHome::OnClickToMainStory)
                       .Into(scene.m_ToMainStoryBtn)
                       .At(Anchor::Bottom, {0, kModeSwitchLift}));
           })
        .Named("PanelBattle")
        .FillWidth()
        .Grow()
        .Hidden();
}

// Builds the whole page from top to bottom: header room, the tabs' panels, then the bar.
void BuildSceneHome(SceneHome& scene) {
    // The battle, trials and talent panels each grow into the room between header and bar, so two
    // visible at once would have to share it; they start hidden and SwitchTab shows one at a time.
    // The blocker comes after the bar and has its height, so it lies over the tabs and takes their
    // taps once SetBlockTabMenu shows it.
    Page(scene, {.gap = 0, .backdrop = "Home/HomeBg"}, Spacer(kHeaderRoom), BattlePanel(scene),
         ShopPanel(scene.panelShop), LoadoutPanel(scene.panelLoadout),
         Make<UITrials>([&scene](UITrials& panel) {
             // SwitchTab and HideAllHomePanel work through this field and skip the panel while it
             // is empty.
             scene.panelTrials = panel;
             return TrialsPanelContent(panel);
         })
             .Named("PanelTrials")
             .FillWidth()
             .Grow()
             .Hidden(),
         Make<UIEvolve>([&scene](UIEvolve& panel) {
             scene.panelEvolve = panel;
             return Column(TalentViews::Screen());
         })
             .Named("PanelEvolve")
             .FillWidth()
             .Grow()
             .Hidden(),
         BottomBar(scene),
         View("BtnDisableTab").Size(640, kBarHeight).Blocking().Hidden().Into(scene.btnDisableTab).At(Anchor::Bottom));
    // The backdrop is looked up by its node name, so renaming it would quietly leave out both
    // components. Without a backdrop the rest of the screen is still built.
    if (const Ref<Node> backdrop = scene.GetNode().FindDescendant("Backdrop")) {
        backdrop->Add<RemoteImage>();
        backdrop->Add<HomeBg>();
    }
    scene.GetNode().Add<MyCanvasScaler>();
}
// Registers the builder under the scene's name. The builder is local to this file, so this line is
// what makes it reachable from elsewhere.
GV_SCENE(SceneConfig::SCENE_HOME, BuildSceneHome);

}  // namespace
