#include "shop/offers/offer_popup.h"

#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"
#include "foundation/images/remote_image.h"
#include "foundation/loaders/remote_images.h"
#include "support/ui_test.h"

namespace {

struct OfferProbe : OfferPopup<OfferProbe> {
    static OfferProbe& getInstance() { return SingletonPopup::getInstance("Tests/OfferProbe", "OfferProbe"); }
    OfferProbe() : OfferPopup("offer") {}
    void Open(bool ingame = false) {
        BeginShowing("Pack1", ingame, [this] { ++bought; }, [this] { ++closed; });
    }
    int bought = 0, closed = 0;
};

class OfferPopupTest : public UiTest {
protected:
    OfferPopupTest() {
        Templates::Register("Tests/OfferProbe", [](Node& root) { root.Add<OfferProbe>(); });
        MessageBus::AddReceiver(Node::Create("Home"), "OnOfferPopupClosed",
                                [this](const Message& message) { marks.push_back(message.Get<std::string>("key")); });
    }
    static void Updated(const std::string& nameCode) {
        MessageBus::Post("OnShopUpdateItem", {}, {{"name_code", nameCode}});
    }
    std::vector<std::string> marks;
};

TEST_F(OfferPopupTest, TheFirstSecondRefusesACloseButNotTheEndOfAPurchase) {
    OfferProbe& popup = OfferProbe::getInstance();
    popup.Open();
    popup.Hide();
    EXPECT_TRUE(popup.IsShowing()) << "within the first second";
    RunSeconds(1.1f);
    popup.Hide();
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_EQ(popup.closed, 1);
    EXPECT_EQ(marks, std::vector<std::string>{"offer"});

    // A pack that may be taken once must not stay open to be taken again.
    popup.Open();
    Updated("Pack1");
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_EQ(popup.closed, 2);
    EXPECT_EQ(popup.bought, 0) << "out of a run the purchase needs no message";

    // A guard left from a showing that ended does not free the next one early.
    RunSeconds(0.6f);
    popup.Open();
    RunSeconds(0.6f);
    popup.Hide();
    EXPECT_TRUE(popup.IsShowing());
}

TEST_F(OfferPopupTest, OnlyAShowingPopupHearsUpdatesAndOnlyItsOwnRowIsItsPurchase) {
    OfferProbe& popup = OfferProbe::getInstance();
    popup.Open(true);
    RunSeconds(1.1f);
    popup.Hide();
    Updated("Pack1");
    EXPECT_EQ(popup.bought, 0) << "a hidden popup reports nothing";
    EXPECT_EQ(popup.closed, 1);

    popup.Open(true);
    RunSeconds(1.1f);
    Updated("OtherPack");
    EXPECT_FALSE(popup.IsShowing()) << "another row's update closes it as a tap would";
    EXPECT_FALSE(IsShown("PopupMessage"));
    EXPECT_EQ(popup.closed, 2);

    popup.Open(true);
    Updated("Pack1");
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_EQ(popup.closed, 2) << "the run goes on through the message, not the close";
    RunFrames(3);
    ASSERT_TRUE(IsShown("PopupMessage"));
    Tap("PopupMessage/BtnMiddle");
    RunFrames(3);
    EXPECT_EQ(popup.bought, 1);
}

// A banner that also takes a picture from the host shows each offer's own picture while it waits, not the one it
// showed first: a popup used again for another offer shows that offer's banner.
TEST_F(OfferPopupTest, AReusedBannerShowsTheOfferOfEachShowing) {
    UiImage& banner = Node::Create("Bg").Add<UiImage>();
    banner.GetNode().Add<RemoteImage>();
    // As a popup does, the first offer's banner is set before the banner's first frame.
    for (const char* offer : {"GearPack", "StoneBundle", "GearPack"}) {
        GameUtils::LoadHomeOfferItemBG(banner.GetNode(), offer);
        RunFrames(3);
        EXPECT_EQ(banner.GetSprite(), Sprite::Find(std::string("Images/Shop/Offer/ItemBG/bg_") + offer)) << offer;
    }
}

}  // namespace
