/*
 * Builds perk cards, wheel cards, level info and slots from their prefabs, gives them perks of the
 * small catalogue and reads the nodes they switch on or off. Owned perks come from the shared run,
 * so taking one with Own before SetPerk changes what a card shows. Cards are deliberately reused
 * for several perks within a test, which also checks that nothing of the earlier perk stays
 * behind. Animations move on only through RunSeconds.
 */
#include "run/popups/perks/perk_cards.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "run/perks/run_perks_fixture.h"
#include "run/popups/perks/item_perk.h"
#include "run/popups/perks/lucky_wheel_item.h"
#include "run/popups/perks/perk_image.h"

namespace {

// Cards and slots on the small catalogue, whose evolutions need skills.
class PerkCardsTest : public RunPerksTest {
protected:
    PerkCardsTest() {
        PutHeroInPlay();
        Run().RefreshListPerks();
        // The rows for passives carry no upgrades, so they are set on the models by hand. This
        // lasts because a later refresh, such as the one inside Perk, keeps the same model
        // objects.
        Perk(PerkType::IronAnvil)->m_ListUpgrade = {PerkType::RedChopper};
        Perk(PerkType::TheHeart)->m_ListUpgrade = {PerkType::BallOfDestruction};
    }

    template <class T>
    static T& Make(const std::string& path) {
        return Prefab<>::Find(path).As<T>().Instantiate();
    }
    static int Partners(const ItemPerk& card) {
        // Only active children count, so a frame that is present but hidden does not pass for a
        // partner.
        return static_cast<int>(std::ranges::count_if(card.m_EvoContainer->Children(),
                                                      [](const Node* partner) { return partner->IsActive(); }));
    }
};

TEST_F(PerkCardsTest, APassiveCardShowsTheSkillsItEvolvesWithAndPulsesThoseOwned) {
    Own(PerkType::Axe);
    auto& card = Make<ItemPerk>(ItemPerk::kTemplate);
    // IronAnvil leads to the red chopper, which is made from Axe and IronAnvil. Leaving out the
    // card's own perk, one partner remains.
    card.SetPerk(Perk(PerkType::IronAnvil), true, 0, 1);
    ASSERT_TRUE(card.m_EvoContainer->IsActive());
    EXPECT_EQ(Partners(card), 1) << "the axe, for the red chopper";
    EXPECT_EQ(card.m_EvoContainer->Child(0).Name(), "Partner") << "a copy of the partner frame, with its picture";
    // The frame's child is the picture, and that is what grows. It goes from 1 to 3 in half a
    // second and is back at 1 after a full one, then rests for a second. The last look comes at
    // 1.9 seconds, just before the next pulse.
    RunSeconds(0.5f);
    EXPECT_NEAR(card.m_EvoContainer->Child(0).Child(0).LocalScale().x, 3, 0.05f) << "owned, so it pulses";
    RunSeconds(0.5f);
    EXPECT_NEAR(card.m_EvoContainer->Child(0).Child(0).LocalScale().x, 1, 0.05f);
    RunSeconds(0.9f);
    EXPECT_NEAR(card.m_EvoContainer->Child(0).Child(0).LocalScale().x, 1, 0.05f) << "a second at rest";

    // The info button's long description, which goes on past the card's own line, in the card's one description
    // text; closed, that reads the level's again.
    const std::string level = LanguageUtils::GetLocalizeShort("IronAnvil1", LanguageCategory::Perk);
    EXPECT_EQ(card.m_LbPerkInfo->Text(), level);
    card.ShowInfo(true);
    EXPECT_TRUE(card.m_PerkInfoHolder->IsActive());
    // There is a single description label, so opening the info must move it into the holder, and
    // closing must leave it visible with its old text.
    EXPECT_TRUE(card.m_LbPerkInfo->GetNode().IsWithin(*card.m_PerkInfoHolder));
    EXPECT_TRUE(card.m_LbPerkInfo->IsActive());
    EXPECT_EQ(card.m_LbPerkInfo->Text(), LanguageUtils::GetLocalizeShort("IronAnvil", LanguageCategory::Default));
    // The long and the short text share a key and differ by category. If both read the same, the
    // check above could not tell which one is shown.
    EXPECT_NE(card.m_LbPerkInfo->Text(), LanguageUtils::GetLocalizeShort("IronAnvil", LanguageCategory::Perk));
    card.ShowInfo(false);
    EXPECT_FALSE(card.m_PerkInfoHolder->IsActive());
    EXPECT_TRUE(card.m_LbPerkInfo->IsActive());
    EXPECT_EQ(card.m_LbPerkInfo->Text(), level);

    card.SetPerk(Perk(PerkType::TheHeart), true, 0, 1);
    EXPECT_EQ(Partners(card), 1) << "the magic ball, not owned";
    // A quarter of a second is the middle of a pulse's growth, so a scale of exactly 1 shows that
    // the pulse of the axe has ended and no new one has begun.
    RunSeconds(0.25f);
    EXPECT_EQ(card.m_EvoContainer->Child(0).Child(0).LocalScale().x, 1);
    // ExpBook has no upgrades, so the whole container goes and not just the partners in it.
    card.SetPerk(Perk(PerkType::ExpBook), true, 0, 1);
    EXPECT_FALSE(card.m_EvoContainer->IsActive());
}

// A card of the wheel's winnings opens the same long description as an offer card, past the line of its level.
TEST_F(PerkCardsTest, AWheelWinningsCardOpensTheLongDescription) {
    auto& card = Make<LuckyWheelResult>(LuckyWheelResult::kTemplate);
    // The level is set on a copy, so the run's own IronAnvil keeps its state.
    const auto won = Perk(PerkType::IronAnvil)->Clone();
    won->currentStacking = 1;
    card.SetPerk(won, 1);
    card.ShowInfo(true);
    EXPECT_TRUE(card.m_InfoHolder->IsActive());
    EXPECT_EQ(card.m_LbPerkDesc->Text(), LanguageUtils::GetLocalizeShort("IronAnvil", LanguageCategory::Default));
    EXPECT_NE(card.m_LbPerkDesc->Text(), LanguageUtils::GetLocalizeShort("IronAnvil", LanguageCategory::Perk));
    card.ShowInfo(false);
    EXPECT_FALSE(card.m_InfoHolder->IsActive());
}

TEST_F(PerkCardsTest, AnEvolutionShowsItsMarkAndAMaxedPerkBlinksNothing) {
    auto& card = Make<ItemPerk>(ItemPerk::kTemplate);
    card.SetPerk(Perk(PerkType::BallOfDestruction), true, 0, 1);
    EXPECT_TRUE(card.m_SuperHeader->IsActive());
    EXPECT_TRUE(card.m_SuperStarContainer->IsActive());
    EXPECT_FALSE(card.m_ActiveStarContainer->IsActive());

    Own(PerkType::MagicBall, 5);
    card.SetPerk(Perk(PerkType::MagicBall), true, 0, 1);
    // The applied star stands for the level about to be gained. At 5 of 5 there is none, while the
    // fifth star, index 4, is lit.
    EXPECT_TRUE(card.m_AppliedStar.empty());
    EXPECT_TRUE(card.m_ActiveStars[4]->GetNode().IsActive());

    auto& info = Make<PerkLevelInfo>(PerkLevelInfo::kTemplate);
    info.SetPerkInfo(*Perk(PerkType::BallOfDestruction));
    EXPECT_TRUE(info.m_SuperStarContainer->IsActive());
    EXPECT_FALSE(info.m_ActiveStarContainer->IsActive());
    // MagicBall is the only perk taken in this test, so it is the first in the run's list, at
    // level 5.
    info.SetPerkInfo(*Run().m_ListPerks[0]);
    EXPECT_TRUE(info.m_ActiveStars[4]->GetNode().IsActive());
}

TEST_F(PerkCardsTest, ShowPerksFillsOneCardAPerkAndHidesTheRest) {
    std::vector<Ref<ItemPerk>> cards;
    cards.reserve(3);
    for (int i = 0; i < 3; ++i) cards.push_back(Make<ItemPerk>(ItemPerk::kTemplate));
    int taps = 0;
    // Three cards for two perks: the first two are numbered from 1 and the third is hidden. The
    // cards are shown as not clickable here.
    PerkUtils::ShowPerks(
        cards, {Perk(PerkType::Axe), Perk(PerkType::TheHeart)}, false, [&taps](ItemPerk&) { ++taps; }, {}, true);
    EXPECT_EQ(cards[0]->m_Number, 1);
    EXPECT_EQ(cards[1]->m_Number, 2);
    EXPECT_FALSE(cards[2]->IsActive());
    EXPECT_FALSE(cards[0]->m_CanClick);
    // Calls the handler directly, past any button, to show that the card itself holds the tap
    // back.
    cards[0]->OnClickPerk();
    EXPECT_EQ(taps, 0);
}

TEST_F(PerkCardsTest, ASlotKeepsItsPictureForTheSamePerkAndEmptiesForNone) {
    auto& slot = Make<PerkImage>(PerkImage::kTemplate);
    // The picture's container and the tint for an empty slot are opposites, and None must switch
    // both back on the same slot.
    slot.SetImage(PerkType::Axe);
    EXPECT_TRUE(slot.m_Container->IsActive());
    EXPECT_FALSE(slot.emptyTint->IsActive());
    slot.SetImage(PerkType::None);
    EXPECT_FALSE(slot.m_Container->IsActive());
    EXPECT_TRUE(slot.emptyTint->IsActive());
}

}  // namespace
