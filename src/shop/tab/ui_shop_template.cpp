// The Shop tab: the offer carousels, today's deals, the chests, and the ruby and gold packs at the bottom, each
// section a panel with its heading; and the templates of their views.

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll.h"
#include "foundation/kit/kit.h"
#include "foundation/tabs/button_tab.h"
#include "foundation/tabs/tab_views.h"
#include "foundation/widgets/dynamic_scroll_view.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/chests/chest_views.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/gacha_box_item.h"
#include "shop/tab/scene_shop.h"
#include "shop/tab/shop_item_views.h"
#include "shop/tab/shop_offer.h"
#include "shop/tab/shop_sections.h"
#include "shop/tab/ui_shop.h"
#include "shop/tab/ui_shop_view.h"

using namespace kit;

namespace {

// Three packs and the two gaps of PackGrid take 3 * 184 + 2 * 10 = 572 across; widening a pack
// widens the whole grid by three times as much.
constexpr float kPackWidth = 184;
// The side of the square that holds a chest and its notice badge. A rig is built at this size,
// while a plain picture is 20 smaller, at 130.
constexpr float kChestPicture = 150;
// The carousel's window and its paging step are both worked out from this width, so a card must
// keep to it.
constexpr float kCardWidth = 440;
// Room for the badges that stand out of a card's corners, on each side of it.
constexpr float kCardMargin = 14;
constexpr float kArrow = 56;
// With the arrows the carousel row is 56 + 4 + 468 + 4 + 56 = 588 wide.
constexpr float kArrowGap = 4;
// The least width of the chest buttons. Sharing it keeps the price, key, ten-pull and ad buttons
// alike, whichever of them show.
constexpr float kPriceButton = 150;
constexpr Color kSaleColour = Color::Hex(0xee4d5f);

// A price button: a currency picture and an amount, in "Icon" and "Label".
View PriceButton(std::string_view name, Tone tone, Ref<UiImage>& icon, Ref<UiLabel>& label) {
    // The icon and label are handed back through the references, so that the view can later set
    // the currency and amount; "0" stands there until it does.
    return Button(name, tone, Icon(icons::kRuby, 34).Into(icon), Text("0").Into(label)).MinSize(kPriceButton, 72);
}

// ---- Gold, ruby and daily rows.

void BuildShopItem(ShopItem& item) {
    // One layout serves the daily, ruby and gold rows, so it holds the parts of all three and the
    // bound view picks among them. The picture and the reward share one stack, as do the buy
    // button and the check mark, so swapping one for the other does not move the rest of the card.
    // The sale tag and notice badge come last in the outer stack because they lie over the panel.
    Compose(item, Stack(Tinted(shapes::kRounded, palette::kPanel).Cover().IntoBackground(item.bg).Named("Bg"),
                        Column({.gap = 6, .padding = {10, 10}},
                               Text().FontSize(font::kSmall).Named("TxtName").Into(item.txtName),
                               Stack(Image().Size(96).Named("Icon").Into(item.icon),
                                     Instance(ItemReward::kTemplate).Size(96).Named("ItemReward").Into(item.itemReward))
                                   .Size(104),
                               Text().Named("TxtValue").Into(item.txtValue),
                               Tag("+0", Tone::Reward).Named("RubySale").Into(item.rubySaleTag).Into(item.txtRubyBonus),
                               Stack(Button("BtnBuy", Tone::Confirm, Icon(icons::kRuby, 30).Into(item.iconPriceUnit),
                                            Text("0").Into(item.txtPrice))
                                         .MinSize(150, 64)
                                         .OnTap(item, &ShopItem::ClickBuy)
                                         .Into(item.priceHolder),
                                     Icon(icons::kCheck, 56).Named("Check").Hidden().Into(item.checkHolder)),
                               Row({.gap = 4}, Icon(icons::kClock, 24), Caption().Into(item.txtFreeTime))
                                   .Named("FreeTimer")
                                   .Hidden()
                                   .Into(item.freeTimerHolder)),
                        Tag("-0%", Tone::Danger)
                            .Named("SaleTag")
                            .Hidden()
                            .Into(item.saleTag)
                            .Into(item.txtSale)
                            .Over(Anchor::TopLeft, {44, -4}),
                        Badge().Named("icon_notice").Hidden().Into(item.m_Notice))
                      .Size(kPackWidth, 300));
}
// Registers the builder under the path that the daily, ruby and gold sections load as their item
// prefab; the two must stay the same for MakeViews to get this layout.
GV_TEMPLATE(ShopItem::kTemplate, BuildShopItem);

// ---- Chests.

// A chest's picture: its rig for the timed and special chests, a picture for the others.
View ChestPicture(ShopChestView& view, bool rig) {
    // Both branches bind chestObj, so the view can handle the chest as a node either way. This one
    // also binds imgChest and leaves chestAnim unset; the rig does the reverse.
    if (!rig) return Image().Size(kChestPicture - 20).Named("ChestObj").Into(view.imgChest).Into(view.chestObj);
    return Make<ChestAnimation>([&view](ChestAnimation& chest) {
               view.chestAnim = chest;
               return ChestViews::Chest(chest, kChestPicture);
           })
        .Named("ChestObj")
        .Into(view.chestObj);
}

// The buttons lie in one row and start hidden, leaving the view to show those that fit the chest's
// state. A button that its kind of chest does not have is never built, so its reference stays
// unset and must be tested before use.
View ChestButtons(ShopChestView& view, bool tenPull, bool timed) {
    std::vector<View> buttons;
    buttons.push_back(PriceButton("BtnPrice", Tone::Confirm, view.iconPrice, view.txtPrice)
                          .OnTap(view, [&view] { view.ClickBuy(false); })
                          .Hidden()
                          .Into(view.btnPrice));
    // Paying with a key goes through the same ClickBuy(false) as paying the price; the argument is
    // true just for the ad button.
    buttons.push_back(
        Button("BtnKey", Tone::Info, Icon("Images/UI/key_silver", 34).Into(view.iconKey), Text("0/1").Into(view.txtKey))
            .MinSize(kPriceButton, 72)
            .OnTap(view, [&view] { view.ClickBuy(false); })
            .Hidden()
            .Into(view.btnKey));
    // The ten-pull has a handler of its own and a second icon and amount, so its price can be
    // shown beside the single one.
    if (tenPull)
        buttons.push_back(Button("BtnPrice10", Tone::Reward,
                                 Column({.gap = 0}, Caption("x10"),
                                        Row({.gap = 4}, Icon(icons::kRuby, 30).Into(view.iconPrice10),
                                            Text("0").Into(view.txtPrice10))))
                              .MinSize(kPriceButton, 72)
                              .OnTap(view, &ShopChestView::ClickBuy10)
                              .Hidden()
                              .Into(view.btnPrice10));
    // The timed chest's way to open for an ad; the special, hero-shard and alchemy chests are
    // built without it.
    if (timed)
        buttons.push_back(Button("BtnWatchAd", Tone::Reward, Icon(icons::kVideo, 34),
                                 Text("Free").Localized("free", LanguageCategory::Shop))
                              .MinSize(kPriceButton, 72)
                              .OnTap(view, [&view] { view.ClickBuy(true); })
                              .Hidden()
                              .Into(view.btnWatchAd));
    return Row({.gap = 10}, buttons);
}

// The picture keeps a fixed square and the text column grows into the rest of the row, so long
// names and descriptions do not push the chest aside. The badge shares the picture's stack and so
// lies over it. The pity and timer lines start hidden.
View ChestBody(ShopChestView& view, bool rig, bool tenPull, bool timed) {
    return Panel(Row({.gap = 12},
                     Stack(ChestPicture(view, rig), Badge().Named("icon_notice").Hidden().Into(view.m_Notice))
                         .Size(kChestPicture),
                     Column({.gap = 6, .align = UiAlign::Start}, Title().Named("TxtName").Into(view.txtName),
                            Paragraph().FontSize(font::kSmall).Named("TxtDesc").Into(view.txtDesc),
                            Caption().TextColor(palette::kGold).Named("TxtPity").Hidden().Into(view.txtPity),
                            Row({.gap = 4}, Caption().Named("TxtFreeTimer").Hidden().Into(view.txtFreeTimer)),
                            ChestButtons(view, tenPull, timed))
                         .Grow()))
        .Named("Chest");
}

// The switches are template arguments, so that each kind of chest gets a builder taking nothing
// but its view, as the registrations below need.
template <class View_, bool Rig, bool TenPull, bool Timed>
void BuildChestView(View_& view) {
    Compose(view, ChestBody(view, Rig, TenPull, Timed));
}
// The flags are rig, ten-pull and timed, in that order: this chest has a rig and an ad button but
// no ten-pull. The extra parentheses keep the macro from splitting its argument at the template's
// commas.
GV_TEMPLATE("Prefabs/UI/Shop/ShopChestItem", (BuildChestView<ShopChestItem, true, false, true>));
// A rig and a ten-pull, with no ad button.
GV_TEMPLATE("Prefabs/UI/Shop/ShopSpecialChestItem", (BuildChestView<ShopSpecialChestItem, true, true, false>));
// A plain picture in place of the rig, with a ten-pull; alchemy below has the same make-up under
// its own view type.
GV_TEMPLATE("Prefabs/UI/Shop/ShopHeroShardItem", (BuildChestView<ShopHeroShardItem, false, true, false>));
GV_TEMPLATE("Prefabs/UI/Shop/ShopAlchemyItem", (BuildChestView<ShopAlchemyItem, false, true, false>));

// ---- Offer cards.

void BuildShopOfferItem(ShopOfferItem& card) {
    // The banner comes first in its stack, so the pack icon and the preview draw over it, and it
    // is set to crop as it covers an area whose shape may differ from its own. The old price is
    // bound twice, as the node to show or hide and as the label to write. Time, old price and ad
    // claim start hidden, while the buy button, "HOT" tag and bonus star start visible. The tag
    // and star reach past the card's corners, into the room that kCardMargin leaves.
    Compose(
        card,
        Card(CardHeader("", Tone::Reward).Named("TxtName").Into(card.txtName),
             Column(
                 {.gap = 8}, Paragraph().FontSize(font::kSmall).Named("TxtDesc").Into(card.txtDesc),
                 // The pack's banner behind its icon and what it gives.
                 Stack(Image()
                           .Cover()
                           .Named("Bg")
                           .Do([](Node& banner) { banner.Get<UiImage>()->SetCrops(true); })
                           .Into(card.bg),
                       Row({.gap = 8, .padding = {12, 10}}, Image().Size(84).Named("IconPack").Into(card.iconPack),
                           Make<GachaBoxItem>([&card](GachaBoxItem& preview) {
                               // The component is bound before its row is made, and the row
                               // becomes its layoutHolder. The row is empty here; the rewards are
                               // put in when an offer is bound.
                               card.gachaBoxItem = preview;
                               return Row({.gap = 6}).Named("Preview").Into(preview.layoutHolder);
                           }))),
                 Row({.gap = 4}, Icon(icons::kClock, 26), Caption().Into(card.txtTime))
                     .Named("TimeLayout")
                     .Hidden()
                     .Into(card.timeLayout),
                 Row({.gap = 12},
                     Text()
                         .TextColor(kSaleColour)
                         .Named("OldPrice")
                         .Hidden()
                         .Into(card.oldPriceHolder)
                         .Into(card.txtOldPrice),
                     Button("BtnBuy", Tone::Confirm, Icon(icons::kRuby, 30).Into(card.iconPrice),
                            Text("0").Into(card.txtPrice))
                         .MinSize(200, 72)
                         .OnTap(card, &ShopOfferItem::ClickBuy),
                     Button("BtnClaimFreeAd", Tone::Reward, Icon(icons::kVideo, 30), Text("0/50").Into(card.txtAdCount))
                         .MinSize(150, 72)
                         .Hidden()
                         .OnTap(card, &ShopOfferItem::OnClickWatchAdClaimFree)
                         .Into(card.btnClaimFreeAd))),
             Tag("HOT", Tone::Danger).Named("TxtMultiple").Into(card.txtMultiple).Over(Anchor::TopRight, {-10, -10}),
             Icon(icons::kStar, 40).Named("IcBonus").Into(card.icBonus).Over(Anchor::TopLeft, {14, -14}))
            .Width(kCardWidth));
}
// Carousel loads its cards by this same constant, so the path is written in one place.
GV_TEMPLATE(ShopOfferItem::kTemplate, BuildShopOfferItem);

// ---- The tab.

View SectionTitle(std::string_view text, std::string_view term) {
    // The term is the key looked up in the Shop category and the text is the English wording for
    // it, so a new section needs both.
    return Ribbon(text, Tone::Reward).Localized(term, LanguageCategory::Shop);
}

// The arrows stand in slots of their own beside a list one card wide, which settles on a card in its middle: a card
// never slides under an arrow, and a hidden arrow leaves its slot, so that the other stays under the finger.
View ArrowSlot(View arrow) {
    return Stack(arrow.Size(kArrow)).Size(kArrow, kArrow);
}

// The window is one card and two margins wide, 440 + 2 * 14 = 468. The gap between cards is also
// two margins, so the step from one card to the next is 440 + 28 = 468 as well, and paging by one
// card moves exactly one window. Changing the gap or the padding alone would break that match.
View Carousel(ShopCategory category, Ref<ShopOffer>& into, std::string_view title, std::string_view term) {
    return Make<ShopOffer>([category, &into, title, term](ShopOffer& section) {
               // The caller's reference and the category are set while the carousel is built,
               // before any UpdateUI can ask for the offers of its category.
               into = section;
               section.m_ShopCategory = category;
               // Cards are not made here: the section keeps the prefab and the empty "Offers" row
               // as offerHolder, and fills it on its first update.
               section.shopOfferPref = Prefab<ShopOfferItem>::Load(ShopOfferItem::kTemplate);
               return Column({.gap = 8}, SectionTitle(title, term).Into(section.txtHeader),
                             Row({.gap = kArrowGap},
                                 ArrowSlot(IconButton("BtnLeft", icons::kLeft)
                                               .OnTap(section, &ShopOffer::ClickPrevOffer)
                                               .Into(section.btnLeft)),
                                 Scrolling(UiScroll::Direction::Horizontal,
                                           Row({.gap = 2 * kCardMargin, .padding = {kCardMargin, 4}})
                                               .Named("Offers")
                                               .Into(section.offerHolder))
                                     .Size(kCardWidth + 2 * kCardMargin, 520)
                                     .With<DynamicScrollView>(
                                         [&section](DynamicScrollView& pager) { section.dynamicScrollView = pager; }),
                                 ArrowSlot(IconButton("BtnRight", icons::kRight)
                                               .OnTap(section, &ShopOffer::ClickNextOffer)
                                               .Into(section.btnRight))));
           })
        .Named(std::string("Shop") + std::string(EnumName(category)));
}

// Builds a section in the form that ShopSection::MakeViews expects: a category to query, a prefab
// to copy and a holder to put the copies in. The extra view goes between the heading and the rows;
// left out, it is an empty View. The title, term and template path are captured as string views,
// so their text must outlive the builder, as the literals passed below do.
template <class SectionKind>
View Section(Ref<SectionKind>& into, ShopCategory category, std::string_view itemTemplate, std::string_view title,
             std::string_view term, const View& holder, const View& extra = View()) {
    return Make<SectionKind>([&into, category, itemTemplate, title, term, holder, extra](SectionKind& section) {
               into = section;
               // The category also makes the node's name, so two sections of one category would
               // share a name as well as their rows.
               section.m_Category = category;
               section.m_ItemPrefab = Prefab<Node>::Load(itemTemplate);
               return Column({.gap = 10}, SectionTitle(title, term), extra, holder.Into(section.m_Holder));
           })
        .Named(std::string("Shop") + std::string(EnumName(category)));
}

// Used for the daily, ruby and gold packs. A fourth pack starts a new line, so the section grows
// downwards with the catalogue.
View PackGrid() {
    return Grid({.gap = 10, .columns = 3}).Named("Items");
}

// Chests stand one below another at full width, since their panels hold text and a row of buttons
// beside the picture.
View ChestList() {
    return Column({.gap = 10}).FillWidth().Named("Items");
}

// This view is made as an argument of Section, before the section has filled the reference.
// Capturing it by reference and reading it inside the callback lets the label be bound once the
// section exists.
View DailyTimer(Ref<ShopDailyDeals>& deals) {
    return Counter(icons::kClock, "").Named("TxtTimer").Do([&deals](Node& node) {
        // Without this binding txtTimer stays unset and TickTimer returns at once, leaving the
        // counter blank.
        if (deals) deals->txtTimer = node.GetInChildren<UiLabel>();
    });
}

// The royal weapons that the special chest may give.
View ReviewBanner(UIShop& shop) {
    // Passed as the special chest section's extra view, so it sits under that heading and above
    // the chest.
    return Button("BtnChestReview", Tone::Info, Icon(icons::kInfo, 30),
                  Text("Royal weapons").Localized("review_royal_weapons", LanguageCategory::Shop))
        .OnTap(shop, &UIShop::OnClickReviewBanner);
}

// Both start hidden; the player's level shows them (UIShop::OnUpdateMoney).
View TabButtons(UIShop& shop) {
    // Each button stores its ButtonTab in the shop, which OnUpdateMoney needs to open it. A tap
    // goes through ScrollToCategory, so the shard button does nothing while its section is still
    // closed.
    return Row({.gap = 10},
               ButtonTabView("TabChest", "Chests", 0)
                   .Localized("tab_chest", LanguageCategory::Shop)
                   .OnTap(shop, [&shop] { shop.ScrollToCategory(ShopCategory::Chest); })
                   .Do([&shop](Node& node) { shop._Chest = node.Get<ButtonTab>(); })
                   .Hidden(),
               ButtonTabView("TabShard", "Hero shards", 1)
                   .Localized("tab_hero_shard", LanguageCategory::Shop)
                   .OnTap(shop, [&shop] { shop.ScrollToCategory(ShopCategory::HeroShard); })
                   .Do([&shop](Node& node) { shop._shard = node.Get<ButtonTab>(); })
                   .Hidden());
}

}  // namespace

// The panel starts hidden and waits for UIShop::Show. Building it fills the shop's references to
// its sections, scroll and controller, through which the update and scroll methods work; a section
// left out here would just be skipped by their tests.
View ShopPanel(Ref<UIShop>& into) {
    return Make<UIShop>([&into](UIShop& shop) {
               into = shop;
               // The sections stack in the order written. Gold must stay last and the offers
               // first, because ScrollToCategory reaches them by the ends of the scroll and not by
               // their nodes. The tab buttons lie outside the scroll, so they stay in place while
               // it moves.
               return Column(
                   {.gap = 8}, TabButtons(shop),
                   Scroll(Carousel(ShopCategory::Offers, shop.shopOffer, "Offers", "section_offers"),
                          Carousel(ShopCategory::WeaponS, shop.shopWeaponS, "Legendary weapons", "section_weapon_s"),
                          Carousel(ShopCategory::Hero, shop.shopHero, "Heroes", "section_heroes"),
                          Section(shop.shopDailyDeals, ShopCategory::Daily, ShopItem::kTemplate, "Daily deals",
                                  "section_daily", PackGrid(), DailyTimer(shop.shopDailyDeals)),
                          Section(shop.shopChest, ShopCategory::Chest, "Prefabs/UI/Shop/ShopChestItem", "Chests",
                                  "section_chests", ChestList()),
                          Section(shop.shopSpecialChest, ShopCategory::SpecialChest,
                                  "Prefabs/UI/Shop/ShopSpecialChestItem", "Special chest", "section_special_chest",
                                  ChestList(), ReviewBanner(shop)),
                          Section(shop.shopHeroShard, ShopCategory::HeroShard, "Prefabs/UI/Shop/ShopHeroShardItem",
                                  "Hero shards", "section_hero_shard", ChestList()),
                          Section(shop.shopAlchemy, ShopCategory::Alchemy, "Prefabs/UI/Shop/ShopAlchemyItem",
                                  "Alchemy stones", "section_alchemy", ChestList()),
                          Section(shop.shopGem, ShopCategory::Ruby, ShopItem::kTemplate, "Rubies", "section_ruby",
                                  PackGrid()),
                          Section(shop.shopGold, ShopCategory::Gold, ShopItem::kTemplate, "Gold", "section_gold",
                                  PackGrid()))
                       .Named("ShopScroll")
                       .Into(shop.shopScroll)
                       .With<SceneShop>([&shop](SceneShop& controller) { shop._SceneShop = controller; }));
           })
        .Named("PanelShop")
        .FillWidth()
        .Grow()
        .Hidden();
}
