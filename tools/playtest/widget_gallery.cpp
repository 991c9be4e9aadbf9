// The foundation's widgets and effects at work: counters, bars, typed text, a snapping row, a reward list, a money
// panel, a draggable knob and the share layout on one screen, and the hit, ink and cartridge effects on the map.

#include "data/rewards/item_reward_data.h"
#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_label.h"
#include "foundation/effects/auto_loop_anim.h"
#include "foundation/effects/cartouche_controller.h"
#include "foundation/effects/flashing_effect.h"
#include "foundation/effects/screen_overlay_effect.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/anim_show_ui.h"
#include "foundation/widgets/counting_label.h"
#include "foundation/widgets/dragable_ui.h"
#include "foundation/widgets/dynamic_scroll_view.h"
#include "foundation/widgets/fill_bar.h"
#include "foundation/widgets/layout_share_image.h"
#include "foundation/widgets/loop_icon_bg.h"
#include "foundation/widgets/screen_capture.h"
#include "foundation/widgets/text_effect.h"
#include "foundation/widgets/tween_button.h"
#include "foundation/widgets/typewriter.h"
#include "rewards/widgets/reward_list.h"
#include "shop/widgets/money_panel.h"

using namespace kit;

namespace {

// OnStart and TellAgain both type this same text, so a retelling differs from the first telling
// only in the second argument of ChangeText.
constexpr std::string_view kStory =
    "The orcs came down from the hills at dawn. Grab your sword, knight, and hold the gate!";

// What one card of the scrolling row shows; WorldCard uses the tone for both its header and its
// icon slot.
struct World {
    std::string_view name;
    Tone tone;
    std::string_view icon;
};
// The order gives the worlds their numbers: Ash Wastes is second, so ShowWorld(2) names it. The
// caption there has "of 5" written into it and must change with the length of this list.
constexpr World kWorlds[] = {{"Green Vale", Tone::Confirm, icons::kHome},
                             {"Ash Wastes", Tone::Fire, icons::kSkull},
                             {"Frost Reach", Tone::Info, icons::kShield},
                             {"Gold Mines", Tone::Reward, icons::kGold},
                             {"Dark Keep", Tone::Magic, icons::kTrophy}};

// A knob that the player drags anywhere; let go, it sticks to the nearest edge.
View Knob(Action<> onTap) {
    // The anchor is only a first place, since OnStart moves the knob. The tap goes through
    // m_OnClick of the dragging component instead of the OnTap that the buttons use.
    return Slot(Tone::Magic, icons::kGear)
        .Size(88)
        .Named("Knob")
        .Over(Anchor::Center)
        .With<DragableUI>([onTap](DragableUI& knob) { knob.m_OnClick = onTap; });
}

void ShareTheScreen() {
    // The share layout opens from the callback, once the picture exists, so the picture shows the
    // gallery without the layout over it.
    ScreenCapture::getInstance().CaptureScreen(
        [](const Bitmap& picture) { LayoutShareImage::showLayoutShare(picture, {}, {}); });
}

// Holds the widgets of the screen and answers its taps. BuildWidgets fills the references through
// Into while it lays out the page, and they must be filled before OnStart runs.
class WidgetGallery : public Component {
public:
    Ref<MoneyPanel> m_Money;
    Ref<CountingLabel> m_Points;
    Ref<FillBar> m_Quest;
    Ref<UITextTypeWriter> m_Story;
    Ref<DynamicScrollView> m_Worlds;
    Ref<UiLabel> m_WorldName;
    Ref<ItemRewardHorizontalListAdapter> m_Rewards;
    Ref<AnimShowUI> m_StoryCard;
    Ref<DragableUI> m_Knob;

    void OnStart() override {
        m_Money->UpdateUI();
        // The layout makes the bar empty; this first value puts it at 3 of 10.
        m_Quest->SetValue(m_Kills, kGoal);
        m_Story->ChangeText(kStory, 0.3f);
        m_Worlds->m_OnEndScroll = Bind(this, &WidgetGallery::ShowWorld);
        // The caption has to be written once by hand, as the bound callback speaks only when a
        // scroll ends.
        ShowWorld(1);
        const auto reward = [](RewardType type, int count) {
            return ItemRewardItemModel{MakeShared<ItemRewardData>(type, count)};
        };
        // The types repeat and the counts run from 10 to 250000, so the row shows how both short
        // and long numbers fit.
        m_Rewards->SetItems({reward(RewardType::gold, 1500), reward(RewardType::ruby, 80),
                             reward(RewardType::stamina, 10), reward(RewardType::gold, 250000),
                             reward(RewardType::ruby, 1200)});
        // The knob gets its place first, so that UpdatePosition already finds it there.
        m_Knob->GetRect().SetAnchoredPosition({250, -470});
        m_Knob->UpdatePosition(false);
    }

    // Adds to the target and not to the number on show, so no tap is lost while the label still
    // counts: two quick taps from 0 aim at 250 and then at 500.
    void AddPoints() { m_Points->CountTo(m_Points->TargetValue() + 250, 1); }
    // The kills stop at the goal. From the starting 3, seven taps fill the bar and turn it gold;
    // further taps leave it full.
    void HitOrc() {
        m_Kills = std::min(kGoal, m_Kills + 1);
        m_Quest->SetValue(m_Kills, kGoal);
        if (m_Kills == kGoal) m_Quest->setFillColor(palette::kGold);
    }
    void TellAgain() { m_Story->ChangeText(kStory, 0); }
    void ToggleStory() {
        // The flag flips first and then tells which way to move: it starts true with the card in
        // view, so the first tap hides the card and the second brings it back.
        m_StoryShown = !m_StoryShown;
        m_StoryShown ? m_StoryCard->StartAnim(true) : m_StoryCard->AnimHide();
    }
    void MoreRewards() { m_Rewards->RetrieveDataAndUpdate(2); }
    // Called by a tap on the knob. The flag starts false, so the first tap asks for the shop
    // tokens to be shown.
    void ToggleTokens() {
        m_ShowTokens = !m_ShowTokens;
        m_Money->ShowShopToken(m_ShowTokens);
    }

private:
    // The page's text "Defeat 10 orcs" repeats this number in words and must change with it.
    static constexpr int kGoal = 10;

    // Worlds are numbered from 1, hence the step back into the array: 3 reads kWorlds[2] and shows
    // "Frost Reach · world 3 of 5". The scroll view must report 1 to 5.
    void ShowWorld(int number) {
        m_WorldName->SetText(fmt::format("{} · world {} of 5", kWorlds[number - 1].name, number));
    }

    int m_Kills = 3;
    bool m_StoryShown = true;
    bool m_ShowTokens = false;
};

View WorldCard(const World& world) {
    return Card(CardHeader(world.name, world.tone), Slot(world.tone, world.icon).Size(96)).Size(250, 190);
}

// Adds the press effect to a finished button and hands it back, so it can wrap a button of either
// gallery in place.
View Squeezed(View button) {
    return button.With<TweenButton>();
}

void BuildWidgets(Node& root) {
    // The gallery is added before the page is laid out, because the layout writes into its
    // references and binds the taps to it.
    WidgetGallery& gallery = root.Add<WidgetGallery>();
    Views worlds;
    // The cards follow the order of kWorlds, which keeps the number of a card in step with the
    // name that ShowWorld looks up.
    for (const World& world : kWorlds) worlds.push_back(WorldCard(world));

    Page(
        root, {.gap = 12},
        Image(icons::kStar).Cover().With<LoopIconBG>([](LoopIconBG& loop) { loop.m_MainColor = {1, 1, 1, 0.08f}; }),
        Make<MoneyPanel>(&MoneyPanel::Describe).Into(gallery.m_Money),
        Panel(Row(Icon(icons::kGold, 64),
                  Column({.gap = 0, .align = UiAlign::Start}, Caption("Piggy bank"),
                         Title("0").FontSize(font::kHuge).Named("Points").With<CountingLabel>().Into(gallery.m_Points)),
                  Spacer(),
                  Squeezed(SmallButton("BtnCount", "+250", Tone::Reward).OnTap(gallery, &WidgetGallery::AddPoints)))),
        Panel(Row(Column({.gap = 4, .align = UiAlign::Start}, Text("Defeat 10 orcs"),
                         Bar(Tone::Confirm, 0).Named("QuestBar").With<FillBar>().Into(gallery.m_Quest)),
                  Squeezed(SmallButton("BtnHit", "Hit", Tone::Danger).OnTap(gallery, &WidgetGallery::HitOrc)))),
        // Pinned in a place of its own, so that it can slide out and back while the layout goes on around it.
        View("StoryPlace")
            .FillWidth()
            .Height(130)
            .Add(Card(Paragraph().AlignLeft().Named("Story").With<UITextTypeWriter>().Into(gallery.m_Story))
                     .Cover()
                     .With<AnimShowUI>([](AnimShowUI& anim) { anim.m_AnimType = AnimShowUI::AnimType::MoveLeft; })
                     .Into(gallery.m_StoryCard)),
        ScrollRow(worlds).Height(210).Named("Worlds").With<DynamicScrollView>().Into(gallery.m_Worlds),
        Caption().Named("WorldName").Into(gallery.m_WorldName),
        Well(Make<ItemRewardHorizontalListAdapter>(&ItemRewardHorizontalListAdapter::Describe).Into(gallery.m_Rewards)),
        Row({.gap = 10},
            Squeezed(SmallButton("BtnStory", "Retell", Tone::Info).OnTap(gallery, &WidgetGallery::TellAgain)),
            Squeezed(SmallButton("BtnSlide", "Slide", Tone::Neutral).OnTap(gallery, &WidgetGallery::ToggleStory)),
            Squeezed(SmallButton("BtnMore", "More", Tone::Confirm).OnTap(gallery, &WidgetGallery::MoreRewards)),
            Squeezed(SmallButton("BtnShare", "Share", Tone::Magic).OnTap(gallery, [] { ShareTheScreen(); }))),
        Knob(Bind(&gallery, &WidgetGallery::ToggleTokens)).Into(gallery.m_Knob));
}

// ---- On the map

class EffectsGallery : public Component {
public:
    Ref<Rig> m_Orc;
    Ref<Rig> m_Knight;
    // Sits on the same node as m_Orc, so the flash belongs to the orc in front and not to the
    // three behind.
    Ref<FlashingEffect> m_OrcFlash;
    Ref<ScreenOverlayEffect> m_Ink;
    Prefab<TextEffect> m_Damage = Prefab<TextEffect>::Load("Prefabs/Effect/TextEffect");
    Prefab<CartoucheController> m_Shell = Prefab<CartoucheController>::Load("Prefabs/Effect/Cartouche");

    void Hit() {
        m_OrcFlash->Flash();
        m_Orc->Set(1, "hitted");
        // The damage goes round in seven steps, 80, 96, 112 and so on to 176, then starts at 80
        // again. The count rises within this line, so the offset below already sees the new one:
        // the first three texts stand 0, 0.2 and -0.2 to the side, which keeps quick hits from
        // covering each other.
        const int damage = 80 + 16 * (m_Hits++ % 7);
        const Ref<TextEffect> text =
            m_Damage.Spawn(m_Orc->Position() + Vec2{0.2f * static_cast<float>(m_Hits % 3 - 1), 1.5f}, 0,
                           &TextEffect::GetTextFXParent());
        // Spawn may give nothing, and then the hit goes without its number. Of the seven values
        // only 160 and 176 are above 150 and show in gold.
        if (text) text->Show(fmt::format("{}", damage), {0, 0}, damage > 150 ? palette::kGold : Color{}, 1.3f, 0.4f);
    }
    void Shoot() {
        m_Knight->Set(1, "attack");
        // The shell starts a little to the right of the knight's position and above it, not at the
        // position itself.
        CartoucheController::SpawnCartouche(m_Shell, m_Knight->Position() + Vec2{0.3f, 0.8f}, MoveDirect::Right);
    }
    void Ink() { m_Ink->DoOverlay(); }

private:
    int m_Hits = 0;
};

// Makes a figure with a shadow under its own node, so the shadow goes where the figure goes. The
// rig is returned, and callers reach the node through it to add more components.
Rig& Figure(Node& parent, std::string_view name, std::string_view rig, Vec2 at) {
    Node& node = parent.AddChild(name, at);
    node.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({1.1f, 0.4f});
    return node.Add<Rig>(rig, "idle");
}

void BuildEffects(Node& root) {
    EffectsGallery& gallery = root.Add<EffectsGallery>();
    Node& camera = root.AddChild("Camera");
    camera.Add<Camera>();
    // The ink belongs to the camera's node, apart from the map and its figures.
    gallery.m_Ink = camera.Add<ScreenOverlayEffect>();
    // No ink until the button splashes it.
    gallery.m_Ink->_BlendOpacity = 0;

    Node& map = root.AddChild("Map");
    // Below everything, wherever it stands.
    SpriteRenderer& ground = map.AddChild("Ground").Add<SpriteRenderer>(Sprite::White(), -100);
    ground.SetSize({20, 20});
    ground.SetColor(Color::Hex(0x6fa25d));
    // The three stand at x -2.2, 0 and 2.2, named BackOrc1 to BackOrc3.
    for (int i = 0; i < 3; ++i) {
        Rig& orc = Figure(map, fmt::format("BackOrc{}", i + 1), "examples/orc", {-2.2f + 2.2f * i, 3.4f});
        // The minus mirrors the orc, as with the one in front, and 0.8 makes it smaller than that
        // one.
        orc.SetScale({-0.8f, 0.8f});
        orc.GetNode().Add<EvnAnim>();
    }
    gallery.m_Knight = Figure(map, "Knight", "examples/knight", {-1.6f, -0.6f});
    // The knight must be kept in m_Knight before this, since the component goes on its node and
    // drives its rig.
    AutoLoopAnim& intro = gallery.m_Knight->GetNode().Add<AutoLoopAnim>();
    intro.skeletonAnimation = gallery.m_Knight;
    intro.anim_start = "appear";
    intro.anim_loop = "idle";
    gallery.m_Orc = Figure(map, "Orc", "examples/orc", {1.6f, -0.6f});
    gallery.m_Orc->SetScale({-1, 1});
    gallery.m_OrcFlash = gallery.m_Orc->GetNode().Add<FlashingEffect>();

    // The controls have a node of their own beside the map, so they are no part of what stands on
    // it.
    Hud(root.AddChild("Controls"), Title("Effects").At(Anchor::Top, {0, -30}),
        Row({.gap = 12},
            Squeezed(Button("BtnHit", "Hit", Tone::Danger).Width(180).OnTap(gallery, &EffectsGallery::Hit)),
            Squeezed(Button("BtnShoot", "Shoot", Tone::Reward).Width(180).OnTap(gallery, &EffectsGallery::Shoot)),
            Squeezed(Button("BtnInk", "Ink", Tone::Dark).Width(180).OnTap(gallery, &EffectsGallery::Ink)))
            .At(Anchor::Bottom, {0, 60}));
}

}  // namespace

// The two scenes have separate roots and components; of the code above they share only Squeezed.
GV_SCENE("KitWidgets", BuildWidgets);
GV_SCENE("KitEffects", BuildEffects);
