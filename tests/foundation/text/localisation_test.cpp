/*
 * Exercises the lookup of texts by category and term, the list of languages on offer, and the
 * components that keep labels in the current language. Apart from the check of the shipped texts,
 * the tests put small JSON files into a mounted folder and then compare what the services and
 * components make of them. A table's path gives its language first and its category next, with _
 * for terms that have none.
 */
#include "engine/assets/package.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/text/language_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/localize_text.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/translations.h"
#include "support/engine_test.h"

using LanguageUtils::GetLocalizeShort;

namespace {

class Localisation : public EngineTest {
protected:
    // Mounting adds to the files that are there already: "en" and "pt" are still on offer after a
    // call.
    void Ship(std::initializer_list<std::pair<const char*, const char*>> files) {
        for (const auto& [name, text] : files) Files::WriteAtomically(m_Assets.Path() / name, text);
        Package::MountFolder(m_Assets.Path());
    }

    DataFolder m_Assets;
};

TEST_F(Localisation, FallsBackFromCategoryToBareTermToEnglishToTheDefault) {
    Ship({{"text/en/Shop/test.json", R"({"t_buy": "Buy", "t_sell": "Sell", "t_broken": "#ERROR!"})"},
          {"text/en/_/test.json", R"({"t_buy": "Get", "t_ok": "OK"})"},
          {"text/xx/Shop.json", R"({"t_buy": "Comprar"})"}});
    EXPECT_EQ(GetLocalizeShort("t_buy", LanguageCategory::Shop), "Buy");
    EXPECT_EQ(GetLocalizeShort("t_ok", LanguageCategory::Shop), "OK");
    // t_sell exists only under Shop, so for Hero neither the category nor the bare term has it;
    // the code itself comes back and the miss is logged.
    EXPECT_EQ(GetLocalizeShort("t_sell", LanguageCategory::Hero), "t_sell");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Missing text: Hero/t_sell")) << "the player would read a code";
    // An entry that reads #ERROR! counts as missing, so the caller's default is returned.
    EXPECT_EQ(LanguageUtils::GetLocalizeString("t_broken", "Default", LanguageCategory::Shop), "Default");
    EXPECT_EQ(GetLocalizeShort("t_buy", ""), "Get") << "no category is the bare term";

    // The code becomes part of a path, so one that climbs out of its folder is refused.
    EXPECT_FALSE(Services::Get<Translations>().SetLanguage("../en"));
    ASSERT_TRUE(Services::Get<Translations>().SetLanguage("xx"));
    EXPECT_EQ(GetLocalizeShort("t_buy", LanguageCategory::Shop), "Comprar");
    EXPECT_EQ(GetLocalizeShort("t_sell", LanguageCategory::Shop), "Sell");
}

TEST_F(Localisation, OnlyLanguagesWithTextsAreOffered) {
    EXPECT_THAT(MyFirebase::GetEnableLanguages(), testing::ElementsAre("en", "pt")) << "both ship";
    Ship({{"text/xx/Shop.json", R"({"t_buy": "Comprar"})"}});
    EXPECT_THAT(MyFirebase::GetEnableLanguages(), testing::ElementsAre("en", "pt"))
        << "a language with texts is offered only once the language list names it";
}

TEST_F(Localisation, AMalformedTableIsNamed) {
    Ship({{"text/en/Shop/test.json", R"({"t_buy": 3})"}});
    // The tables are read in the constructor, so a new object is enough to meet the number where a
    // text should be.
    EXPECT_THAT([] { Translations(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("Shop/test.json")));
}

TEST_F(Localisation, ShippedTextsAreInKnownCategoriesAndNoTermHasTwo) {
    for (const std::string& file : Package::List("text", ".json")) {
        // Cuts off the eight characters of the language folder, which fits two-letter codes. The
        // category then ends at the first slash or dot, so Shop/test.json and Shop.json both give
        // Shop.
        const std::string path = file.substr(std::string_view("text/xx/").size());
        const std::string category = path.substr(0, path.find_first_of("/."));
        EXPECT_TRUE(category == "_" || ParseEnum<LanguageCategory>(category)) << file;
    }
    Translations shipped;
    EXPECT_TRUE(shipped.SetLanguage("pt"));
    EXPECT_THAT(LogLines(), testing::IsEmpty());
}

TEST_F(Localisation, LabelsFollowTheLanguageEvenIfHiddenWhenItChanged) {
    Ship({{"text/xx/Shop.json", R"({"t_buy": "ação"})"}});
    const auto makeLabel = [](bool isCap) -> UiLabel& {
        UiLabel& label = Node::Create("Label").Add<UiLabel>();
        label.SetText("Buy");
        label.GetNode().Add<LocalizeText>("t_buy", LanguageCategory::Shop, isCap);
        return label;
    };
    UiLabel& shown = makeLabel(false);
    UiLabel& hidden = makeLabel(true);
    hidden.SetActive(false);

    Services::Get<Translations>().SetLanguage("xx");
    // On this event the active label reads its text again at once, while the hidden one keeps BUY
    // until it is activated.
    MessageBus::Post(GameEvent::EVENT_LOCALIZE_CHANGE);
    EXPECT_EQ(shown.Text(), "ação");
    EXPECT_EQ(hidden.Text(), "BUY");
    hidden.SetActive(true);
    // Capitals have to reach letters beyond ASCII: ç and ã become Ç and Ã.
    EXPECT_EQ(hidden.Text(), "AÇÃO");

    // Added after the switch, so the component must pick up the current language without an event.
    TextRenderer& sign = Node::Create("Sign").Add<TextRenderer>();
    sign.GetNode().Add<LocalizeTextMeshPro>("t_buy", LanguageCategory::Shop);
    EXPECT_EQ(sign.GetText(), "ação");
}

TEST_F(Localisation, DeviceTextsGoByTheGamesOwnLanguageCodes) {
    Ship({{"Data/gorvask_language.json", R"({"hello": {"en": "Hello", "vn": "Chao"}})"}});
    // vi_VN is looked up as vn. zh_CN counts as en and so finds Hello, whereas pt_BR counts as pt,
    // which has no entry here, and gets an empty text instead of the English one.
    for (const auto& [locale, text] : {std::pair{"vi_VN", "Chao"}, {"zh_CN", "Hello"}, {"pt_BR", ""}}) {
        Services::Get<Device>().m_Locale = locale;
        EXPECT_EQ(LanguageConfig::getInstance().FindTextByLanguage("hello"), text) << locale;
    }
}

}  // namespace
