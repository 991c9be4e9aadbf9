// The Challenge tab: a ribbon over the scrolling chapters, each a card with the world's picture and title over its
// three missions. A mission is a tile in its difficulty's colour with its reward and Play, Claim, or a cover with a
// lock or a tick.

#include "engine/ui/ui_scroll.h"
#include "foundation/kit/kit.h"
#include "home/battle/challenge_chapter_list.h"
#include "home/battle/home_panels.h"
#include "home/battle/trials_views.h"
#include "home/world_map/item_world.h"
#include "rewards/icons/item_reward.h"

using namespace kit;

namespace {

// Matches the three missions that UITrials::IsUnclaimedTrial checks for each world, so the two
// numbers have to change together.
constexpr int kMissions = 3;
// Three tiles with two gaps of 8 make a row 532 wide. Inside a tile, the side paddings of 10 leave
// 152, just enough for the 150 of the button area.
constexpr float kTileWidth = 172;
constexpr float kArtWidth = 190;
constexpr float kArtHeight = 120;

// Builds one mission with all its possible states at once: Play, Claim and the cover all start
// hidden, and ChallengePlayItem holds a reference to each so that it can switch them without
// building anything anew.
View MissionTile(ChallengeModeChapter& chapter, int index) {
    return Make<ChallengePlayItem>([&chapter](ChallengePlayItem& item) {
               // The tile enters itself in the chapter's list, so the order in which tiles are
               // built is their order in m_Missions.
               chapter.m_Missions.emplace_back(item);
               View face = Column({.gap = 6}, Caption().Outlined().Named("LbDifficulty").Into(item.m_TxtDifficulty),
                                  Instance(ItemReward::kTemplate).Named("Reward").Size(84).Into(item.m_Reward),
                                  Stack(SmallButton("BtnPlay", "Play", Tone::Reward)
                                            .Localized("play", LanguageCategory::Common)
                                            .IntoBackground(item.m_PlayBackground)
                                            .OnTap(item, &ChallengePlayItem::OnClickPlay)
                                            .Hidden()
                                            .Into(item.m_BtnPlay),
                                        SmallButton("BtnClaim", "Claim", Tone::Confirm)
                                            .Localized("claim", LanguageCategory::Common)
                                            .OnTap(item, &ChallengePlayItem::OnClickGetReward)
                                            .Add(Badge().Named("icon_notice").Into(item.m_Badge))
                                            .Hidden()
                                            .Into(item.m_BtnClaim))
                                      .Size(150, 72))
                               .Padding({10, 10, 10, 12});
               // The lock with its label and the tick with its label share one column, and all
               // four start hidden. Showing the cover alone gives just a dark sheet, so whoever
               // shows it also has to switch on the pair that fits.
               View cover =
                   Stack(Tinted(shapes::kRounded, Color::Hex(0x1e102e, 0.7f)).Cover(),
                         Column({.gap = 4}, Icon(icons::kLock, 56).Named("ImgLock").Hidden().Into(item.m_LockIcon),
                                Icon(icons::kCheck, 56).Named("ImgCheck").Hidden().Into(item.m_CheckIcon),
                                Caption("Locked")
                                    .Outlined()
                                    .Localized("locked", LanguageCategory::Common)
                                    .Named("LbLocked")
                                    .Hidden()
                                    .Into(item.m_LockedLabel),
                                Caption("Claimed")
                                    .Outlined()
                                    .Localized("claimed", LanguageCategory::Common)
                                    .Named("LbClaimed")
                                    .Hidden()
                                    .Into(item.m_ClaimedLabel))
                             .At(Anchor::Bottom, {0, 10}))
                       .Named("Cover")
                       .Blocking()
                       .Cover()
                       .Hidden()
                       .Into(item.m_Cover);
               // Later entries lie over earlier ones: the background at the bottom, then the face,
               // then the cover, which has to stay last to dim the tile and keep taps from its
               // buttons. The background is white so that the item can tint it in the difficulty's
               // colour.
               return Stack(Tinted(shapes::kRounded, Color::White()).Cover().Into(item.m_Background), face, cover)
                   .Width(kTileWidth);
           })
        .Named("Mission" + std::to_string(index + 1));
}

// One row of the list, as a template that the list can make as often as it has chapters. Nothing
// here depends on a world: title, art and rewards are left open, and the references stored in
// ChallengeModeChapter are the way to fill them.
void BuildChapterItem(Node& root) {
    Column({.gap = 0},
           Make<ChallengeModeChapter>([](ChallengeModeChapter& chapter) {
               Views missions;
               // The index runs from 0 to 2 while the node names run from Mission1 to Mission3,
               // like the mission numbers in the save.
               for (int i = 0; i < kMissions; ++i) missions.push_back(MissionTile(chapter, i));
               return Card(Column(
                   {.gap = 10},
                   Row({.gap = 14}, Make<ItemWorld>([&chapter](ItemWorld& world) {
                                        // Links the world's item to its chapter while both are
                                        // being built. The art holder is an empty view of fixed
                                        // size, so the row keeps its height before a picture is
                                        // there.
                                        chapter.m_World = world;
                                        return View("Art").Size(kArtWidth, kArtHeight).Into(world.m_ArtHolder);
                                    }).Named("World"),
                       Column({.gap = 4, .align = UiAlign::Start}, Title().Named("LbTitle").Into(chapter.m_TxtTitle),
                              Paragraph("Win a mission to open the next.")
                                  .Localized("challenge_hint", LanguageCategory::Challenge))
                           .Grow())
                       .FillWidth(),
                   Row({.gap = 8}, missions)));
           }).Named("ChallengeItem"))
        .FillWidth()
        .ApplyTo(root);
}
GV_TEMPLATE(ChallengeChapterListAdapter::kItemTemplate, BuildChapterItem);

}  // namespace

// Fills the two references that UITrials works with. Without m_ChapterList its UpdateUI stops
// before it sets any chapters, and without m_Scroll the move to an unclaimed prize does nothing.
// Only the chapters scroll; the ribbon stays above them.
View TrialsPanelContent(UITrials& panel) {
    return Column({.gap = 12},
                  Ribbon("Challenge chapters").Localized("challenge_chapters", LanguageCategory::Challenge),
                  Scroll(Make<ChallengeChapterListAdapter>([&panel](ChallengeChapterListAdapter& list) {
                             panel.m_ChapterList = list;
                             // The column starts empty and becomes the list's m_Content, the place
                             // for its rows, with 16 between one chapter and the next.
                             return Column({.gap = 16}).Named("Chapters").Into(list.m_Content);
                         }).Named("ChapterList"))
                      .Named("ChapterScroll")
                      .Do([&panel](Node& scroll) { panel.m_Scroll = scroll.Get<UiScroll>(); })
                      .Grow())
        .FillWidth()
        .Grow();
}
