// Every view of the kit, as three scenes to look at after a change to the theme.

#include "engine/assets/package.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"

using namespace kit;

namespace {

View Wallet() {
    return Row(IconButton("BtnBack", icons::kBack), Counter(icons::kStamina, "25/30").Grow(),
               Counter(icons::kRuby, "380").Grow(), Counter(icons::kGold, "1,240").Grow(),
               IconButton("BtnSettings", icons::kGear).Add(Badge()));
}

// The cast comes before the division, as whole numbers would turn 2 of 5 into 0 instead of 0.4. A
// goal of 0 must not be passed. The claim button stays disabled until done reaches goal, so the
// gallery's two quests, 500 of 500 and 2 of 5, show it in both states.
View Quest(std::string_view icon, std::string_view task, int done, int goal) {
    return Panel(Row(Slot(Tone::Info, icon, "x50").Size(84),
                     Column({.gap = 4, .align = UiAlign::Start}, Text(task),
                            Bar(Tone::Confirm, static_cast<float>(done) / goal, fmt::format("{}/{}", done, goal))),
                     SmallButton("BtnClaim", "Claim").Disabled(done < goal)));
}

Views AllIcons() {
    Views views;
    // The icons come from the package's folder, so a new file there appears in the gallery with no
    // change here.
    for (const std::string& file : Package::List("art/kit/icons", ".svg")) {
        // Cuts four characters off the front and four off the end, the folder "art/" and the
        // ending ".svg": "art/kit/icons/gear.svg" has 22 characters, and the 14 kept are
        // "kit/icons/gear".
        views.push_back(Icon(file.substr(4, file.size() - 8), 38));
    }
    return views;
}

void BuildGallery(Node& root) {
    // The index serves as both tone and level: 0 gives the first tone and "Lv1". The cast checks
    // nothing, so the count given to Times must stay within the tones there are.
    const auto slot = [](int i) {
        return Slot(static_cast<Tone>(i), icons::kSword, fmt::format("Lv{}", i + 1)).Size(76);
    };
    Page(
        root, {.gap = 12}, Wallet(),
        Row({.gap = 6}, Tab("TabDaily", "Daily", true), Tab("TabWeekly", "Weekly").Add(Badge("3")),
            Tab("TabFeats", "Feats")),
        Scroll(
            Quest(icons::kRuby, "Defeat 500 orcs", 500, 500), Quest(icons::kGold, "Open 5 chests", 2, 5),
            Well(ScrollRow(Times(7, slot), Socket().Size(76), Socket(icons::kLock).Size(76))),
            Row(Button("BtnPlay", "Play"),
                Button("BtnBuy", Tone::Reward, Price(icons::kRuby, "80"))
                    .Add(Tag("-50%").Over(Anchor::TopLeft, {30, 2})),
                PictureButton("BtnGift", icons::kGift, "Gifts", 64).Add(Badge("12"))),
            Row({.gap = 8}, SmallButton("BtnInfo", "Details", Tone::Info), SmallButton("BtnQuit", "Quit", Tone::Danger),
                SmallButton("BtnFuse", "Fuse", Tone::Magic), SmallButton("BtnLater", "Later", Tone::Neutral)),
            Row(Tinted(shapes::kRing, palette::kGold).Size(56).Filled(0.7f, UiImage::Fill::Clockwise),
                Paragraph(
                    "Raises attack by <color=#5cf08a>+20%</color> and burns foes for <color=\"orange\">3 s</color>, "
                    "however long this line grows.")
                    .AlignLeft()),
            Divider(), Grid({.gap = 6}, AllIcons()), Caption("Ends in 2d 14h")));
}

void BuildDialog(Node& root) {
    // The fixed width of the name lets the controls of all rows start at the same place, however
    // long each name is.
    const auto setting = [](std::string_view icon, std::string_view name, const View& control) {
        return Row(Icon(icon), Text(name).AlignLeft().Width(120), control);
    };
    // Fills a list cell for its index, which counts from 0, so the last of the 1000 rows reads
    // "Rank 1000". The label is used without a check, so the list's cell template must keep its
    // empty Text().
    const auto rank = [](Node& cell, int index) {
        cell.GetInChildren<UiLabel>()->SetText(fmt::format("Rank {}", index + 1));
    };
    Dialog(root, {.gap = 12}, Heading("Settings"), CloseButton(),
           setting(icons::kMusic, "Music", Slider("SliderMusic", 0.6f)),
           setting(icons::kSound, "Sound", Row(Spacer(), Toggle("ToggleOff"), Toggle("ToggleSound", true))),
           setting(icons::kHome, "Realm", Dropdown("DropRealm", {"Green Vale", "Ash Wastes", "Frost Reach"})),
           setting(icons::kEdit, "Name", TextField("FieldName", "Enter a name", 12)),
           Card(Paragraph("Your progress is kept on this device. Sign in to keep it safe."),
                Checkbox("CheckAsk", "Do not ask again", true)),
           Well(List({.size = {0, 76}, .gap = 6, .padding = 0},
                     Panel(Row(Icon(icons::kTrophy, 40), Text(), Spacer(), Stars(3))))
                    .Height(190)
                    .On(&UiList::m_OnFill, root, rank)
                    .With<UiList>([](UiList& list) { list.SetCount(1000); })),
           Row(Button("BtnCancel", "Cancel", Tone::Neutral), Button("BtnSave", "Save")));
}

// The name is both the header's text and the node's name, so a card can be found by its title, and
// two cards in one offer need different names. The fixed heights of slot and effect keep the stars
// level across cards, whether an effect takes one line or two. The button sits on the card itself,
// not on a part of it.
View Perk(std::string_view name, Tone tone, std::string_view icon, std::string_view effect, int stars) {
    return Card(CardHeader(name, tone), Slot(tone, icon).Size(132), Paragraph(effect).FontSize(24).Height(76),
                Stars(stars))
        .Named(name)
        .With<UiButton>();
}

// Two children of the root hold the two layers: a run's display on Ground, then the level-up popup
// on Offer.
void BuildOffer(Node& root) {
    Node& ground = root.AddChild("Ground");
    Hud(ground, Tinted({}, Color::Hex(0x6fa25d)).Cover(), Joystick("Joystick", UiJoystick::Kind::Floating),
        IconButton("BtnPause", icons::kPause).At(Anchor::TopLeft, {14, -16}),
        Title("03:42").FontSize(46).At(Anchor::Top, {0, -24}),
        Counter(icons::kGold, "1,240").At(Anchor::TopRight, {-16, -20}),
        Bar(Tone::Confirm, 0.63f).Height(32).FillWidth(14).At(Anchor::Top, {0, -96}));

    // The trophy is a world sprite, not a kit icon, and is hung below the showcase's first child.
    // This relies on Showcase making that child before the callback runs.
    const View trophy = Showcase({120, 110}, 120, 55).Do([](Node& showcase) {
        showcase.Child(0).AddChild("Trophy").Add<SpriteRenderer>().SetSprite(Sprite::Load(icons::kTrophy));
    });
    // One filled socket and eleven empty ones make twelve, two full rows of six. A row is 6 x 60
    // plus 5 gaps of 8, so 400 wide, which fits under the ribbon's 480.
    Popup(root.AddChild("Offer"), {.gap = 28}, Stack(Rays(300), trophy), Ribbon("LEVEL UP!").Width(480),
          Grid({.gap = 8, .columns = 6, .cell = {60, 60}}, Socket(icons::kSword), Times(11, Socket())),
          Row({.gap = 6}, Perk("Thunder", Tone::Info, icons::kStamina, "Strikes one more enemy", 3),
              Perk("Bulwark", Tone::Confirm, icons::kShield, "Armour +20%", 1),
              Perk("Tempest", Tone::Danger, icons::kSword, "Evolves your lightning", 5)),
          Row({.gap = 24}, Button("BtnFree", Tone::Confirm, Icon(icons::kVideo, 44), Text("Free reroll").FontSize(28)),
              Button("BtnReroll", Tone::Info, Text("Reroll").FontSize(28), Price(icons::kRuby, "50"))));
}

}  // namespace

// The builders share no state and need only their root, so each scene can be opened by itself and
// in any order.
GV_SCENE("KitGallery", BuildGallery);
GV_SCENE("KitDialog", BuildDialog);
GV_SCENE("KitOffer", BuildOffer);
