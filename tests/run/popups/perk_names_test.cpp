/*
 * Puts each perk name of the shipped texts on the three kinds of card that show one and checks
 * that the layout keeps it whole. Each card is built once and its name label is reused for all
 * names and languages, so only the text changes between two checks. The language is set before its
 * files are read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/package.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/kit.h"
#include "platform/translations.h"
#include "run/popups/perks/item_perk.h"
#include "run/popups/perks/lucky_wheel_item.h"
#include "run/popups/perks/new_perk_desc.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class PerkNamesTest : public WithUi<ShippedDataTest> {
protected:
    // The translations are a shared service, so a later test would otherwise start in the last
    // language used here.
    ~PerkNamesTest() override { Services::Get<Translations>().SetLanguage("en"); }

    template <class T>
    UiLabel& NameOf(const std::string& path) {
        Ref<Node> holder;
        // The card needs a parent of known size for its layout, here 600 in the middle of a
        // screen. The returned label belongs to that scene and not to the local holder.
        kit::Hud(Node::Create("Screen"), kit::View("Holder").Size(600).Over(kit::Anchor::Center).Into(holder));
        return *Prefab<T>::Load(path).Instantiate({.parent = &*holder}).m_LbPerkName;
    }
};

// Every perk's name reads whole on each card that shows it, in each language: shrunk or wrapped, never cut short.
TEST_F(PerkNamesTest, EveryPerkNameFitsEachCardInEveryLanguage) {
    struct Card {
        const char* name;
        UiLabel& label;
    } cards[] = {{"offer card", NameOf<ItemPerk>(ItemPerk::kTemplate)},
                 {"wheel's winnings", NameOf<LuckyWheelResult>(LuckyWheelResult::kTemplate)},
                 {"new perks list", NameOf<NewPerkDesc>(NewPerkDesc::kTemplate)}};
    for (const std::string language : {"en", "pt"}) {
        ASSERT_TRUE(Services::Get<Translations>().SetLanguage(language));
        int names = 0;
        for (const std::string& file : Package::List("text/" + language + "/Perk", ".json")) {
            // A file that cannot be loaded counts as empty, so it adds no names instead of ending
            // the test.
            const nlohmann::json texts = nlohmann::json::parse(Package::Load(file).value_or("{}"));
            for (const auto& [term, text] : texts.items()) {
                if (!term.ends_with("_name") || !text.is_string()) continue;
                ++names;
                for (Card& card : cards) {
                    card.label.SetText(text.get<std::string>());
                    // Setting a text does not give its lines yet; the layout must be rebuilt
                    // first, or the check would measure the name before.
                    UiRect::RebuildLayout();
                    const TextLayout& lines = card.label.Lines();
                    // Both are needed, as a text that was cut short may fit very well.
                    EXPECT_TRUE(lines.Fits() && !lines.Shortened())
                        << language << ": \"" << text.get<std::string>() << "\" on the " << card.name;
                }
            }
        }
        // Guards against a wrong folder or missing files, with which the loops would check nothing
        // and pass.
        EXPECT_GT(names, 20) << language;
    }
}

}  // namespace
