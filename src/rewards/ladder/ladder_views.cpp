/*
 * Builds the view trees of a ladder and stores the nodes that later code changes in the row, the
 * cells and the caller's refs. A tap on a cell goes from the cell to its row's virtual ClickTrack,
 * so each kind of row decides what a claim does. The captions and the rungs are separate trees
 * that line up only because they use the same widths and gaps.
 */
#include "rewards/ladder/ladder_views.h"

#include <string>

#include "engine/ui/ui_scroll.h"
#include "foundation/kit/kit.h"
#include "rewards/icons/item_reward.h"
#include "rewards/ladder/ladder_cell.h"
#include "rewards/ladder/ladder_row.h"

using namespace kit;

namespace LadderViews {

namespace {

constexpr float kBadge = 72;
constexpr float kCellWidth = 135;
// 175 - 10 = 165: the column adds the gap back between rungs, so each rung takes exactly one
// pitch.
constexpr float kCellHeight = LadderLayout::kRungPitch - LadderLayout::kRungGap;
constexpr float kBarWidth = 14;

// The callbacks hold the row by reference, so the row must live as long as its cells.
View Cell(LadderRow& row, int track) {
    return Make<LadderCell>([&row, track](LadderCell& cell) {
               // OnClickClaim passes this number on, so it must match the cell's index in the
               // row's arrays.
               cell.track = track;
               row.cells[track] = cell;
               cell.onClickClaim = Bind(&row, [&row](int tapped) { row.ClickTrack(tapped); });
               // Later children lie over earlier ones: the button, the reward, then the marks. The
               // marks start hidden, and LadderCell::ShowMarks picks which of them appear.
               return Stack(Image("Images/UI/btn_gray").Cover().Into(cell.imgBtn),
                            Instance(ItemReward::kTemplate).Named("Reward").Size(92).Into(cell.itemReward),
                            Tinted(shapes::kRounded, palette::kInk.WithAlpha(0.55f))
                                .Cover(4)
                                .Named("Lock")
                                .Add(Icon(icons::kLock, 44))
                                .Hidden()
                                .Into(cell.objLock),
                            Tinted(shapes::kRounded, palette::kInk.WithAlpha(0.45f))
                                .Cover(4)
                                .Named("Claimed")
                                .Add(Icon(icons::kCheck, 64))
                                .Hidden()
                                .Into(cell.objClaim),
                            Icon(icons::kVideo, 40)
                                .Named("Again")
                                .At(Anchor::BottomRight, {-6, 6})
                                .Hidden()
                                .Into(cell.objReClaim),
                            Badge().Named("NotiClaim").At(Anchor::TopRight, {-2, -2}).Hidden().Into(cell.notiClaim),
                            Badge().Named("NotiReclaim").At(Anchor::TopRight, {-2, -2}).Hidden().Into(cell.notiReclaim))
                   .Size(kCellWidth - 10, kCellHeight - 10)
                   .OnTap(cell, &LadderCell::OnClickClaim);
           })
        .Named("Track" + std::to_string(track));
}

}  // namespace

// Each cell sits in a fixed-size holder of its own, which is what LadderRow::ShowTrack switches.
// The cell inside keeps its own state while its holder is hidden.
View Rung(LadderRow& row, std::string_view name) {
    Views cells;
    for (int track = 0; track < LadderRow::kTracks; ++track)
        cells.push_back(Stack(Cell(row, track)).Size(kCellWidth, kCellHeight).Into(row.holders[track]));
    return Row({.gap = 8},
               Stack(Tinted(shapes::kCircle, palette::kGold).Size(kBadge).Into(row.imgLevel),
                     Text().FontSize(font::kTitle).Into(row.txtLevel))
                   .Named("Level")
                   .Size(kBadge, kCellHeight)
                   .OnTap(row, &LadderRow::ClickBadge),
               Row({.gap = 6}, cells))
        .Named(name)
        .Height(kCellHeight);
}

// The spacer takes the badge's place, and the gaps of 8 and 6 repeat those in Rung. Change them in
// both places, or the captions drift off their columns.
View Captions(const std::array<View, 3>& captions) {
    Views columns;
    for (const View& caption : captions) columns.push_back(Stack(caption).Width(kCellWidth));
    return Row({.gap = 8}, Spacer(kBadge), Row({.gap = 6}, columns)).Named("Captions");
}

View Rungs(Ref<UiScroll>& scroll, Ref<Node>& holder, Ref<Node>& bar, float height) {
    // The bar lies behind the badges' column, from the top of the first rung down.
    const View track = Tinted(shapes::kPill, palette::kInk.WithAlpha(0.6f))
                           .Named("BarTrack")
                           .Width(kBarWidth)
                           .FillHeight()
                           .At(Anchor::TopLeft, {kBadge / 2 - kBarWidth / 2, 0});
    // Starts with no height; the caller makes it grow through `bar`, by kRungPitch for each rung
    // reached. The left offset of 72/2 - 14/2 = 29 centres it on the badges.
    const View fill = Tinted(shapes::kPill, palette::kGold)
                          .Named("LadderBar")
                          .Size(kBarWidth, 0)
                          .At(Anchor::TopLeft, {kBadge / 2 - kBarWidth / 2, 0})
                          .Into(bar);
    // The track and the fill are the first children of `holder`, so rows added later are drawn
    // over them. Destroying all of the holder's children to refill the ladder would also destroy
    // the bar.
    return Well(
        Scroll(
            Column({.gap = LadderLayout::kRungGap, .align = UiAlign::Start}, track, fill).Named("Rungs").Into(holder))
            .GrowingMaxHeight(height)
            .Into(scroll));
}

}  // namespace LadderViews
