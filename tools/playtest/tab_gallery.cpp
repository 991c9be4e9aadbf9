// The tab bars and lockable buttons, as a scene to look at and to tap through.

#include "engine/scene/scenes.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/tabs/action_button.h"
#include "foundation/tabs/button_tab.h"
#include "foundation/tabs/button_tab_holder.h"
#include "foundation/tabs/tab_holder.h"
#include "foundation/tabs/tab_views.h"

using namespace kit;

namespace {

// Says what the bars below it report.
class TabGallery : public Component {
public:
    // BuildTabGallery fills both through Into; the Show methods need them filled before a tab or
    // button reports.
    Ref<UiLabel> m_LbQuest, m_LbLanguage;

    // The tab is the number given to its button, and it indexes kKinds directly, so it must be 0
    // to 2: TabWeekly carries 1 and shows "Weekly quests". A new quest button needs a name here at
    // the same index.
    void ShowQuests(int tab) {
        static constexpr std::string_view kKinds[] = {"Daily quests", "Weekly quests", "Feats"};
        m_LbQuest->SetText(kKinds[tab]);
    }
    void ShowLanguage(const std::string& code) { m_LbLanguage->SetText(fmt::format("Language: {}", code)); }
};

// The id ties a page to its button: TabGear and PageGear both carry 1. Change one and the other
// must follow.
View HeroPage(int id, std::string_view name, std::string_view text, std::string_view icon) {
    return TabPage(id, Panel(Row(Slot(Tone::Info, icon).Size(96), Paragraph(text).AlignLeft())).Named(name));
}

void BuildTabGallery(TabGallery& gallery) {
    // This bar gets both lists: the buttons go to listButtonTabs and the pages to listTabs. The
    // pages lie in one Stack, so they share the same place below the row of buttons.
    const View heroes = Make<TabHolder>([](TabHolder& bar) {
        return Column(
                   {.gap = 8},
                   Row({.gap = 6}, ButtonTabView("TabHeroes", "Heroes", 0).Into(bar.listButtonTabs),
                       ButtonTabView("TabGear", "Gear", 1).Into(bar.listButtonTabs),
                       ButtonTabView("TabSkills", "Skills", 2).Into(bar.listButtonTabs)),
                   Stack(
                       HeroPage(0, "PageHeroes", "Three heroes are ready to march.", icons::kShield).Into(bar.listTabs),
                       HeroPage(1, "PageGear", "Swords, shields and rings for the road.", icons::kSword)
                           .Into(bar.listTabs),
                       HeroPage(2, "PageSkills", "Each hero learns a skill at level 5.", icons::kStar)
                           .Into(bar.listTabs)))
            .Named("HeroTabs");
    });
    // A bar with buttons but no pages: its choice reaches the gallery through OnTabSelected, and
    // ShowQuests turns the number into words.
    const View quests = Make<ButtonTabHolder>([&gallery](ButtonTabHolder& bar) {
        bar.OnTabSelected = Bind(&gallery, &TabGallery::ShowQuests);
        return Row({.gap = 6}, ButtonTabView("TabDaily", "Daily", 0).Into(bar.listButtonTabs),
                   ButtonTabView("TabWeekly", "Weekly", 1).Into(bar.listButtonTabs),
                   ButtonTabView("TabFeats", "Feats", 2).Into(bar.listButtonTabs))
            .Named("QuestTabs");
    });
    // Both language buttons are wired alike and differ only in name, label and code, so one more
    // language is one more call in the page below.
    const auto language = [&gallery](std::string_view name, std::string_view label, std::string_view code) {
        return ActionButtonView(name, label, code).On(&ActionButton::buttonAction, gallery, &TabGallery::ShowLanguage);
    };

    // The quest label starts without words, to be filled by ShowQuests, while the language label
    // starts with words written in the same form as ShowLanguage gives them.
    Page(gallery, {.gap = 14}, Title("Heroes"), heroes, Divider(), quests,
         Text().Into(gallery.m_LbQuest).Named("LbQuest"), Divider(),
         Row({.gap = 6}, LockableTab("TabStory", "Story"), LockableTab("TabBoss", "Bosses", false),
             LockableTab("TabEndless", "Endless", false)),
         Row(WithLock(Button("BtnForge", "Forge"), true), WithLevelLock(Button("BtnArena", "Arena", Tone::Info), 99)),
         Divider(), Row({.gap = 8}, language("BtnLangEn", "English", "en"), language("BtnLangPt", "Português", "pt")),
         Text("Language: en").Into(gallery.m_LbLanguage).Named("LbLanguage"));
}

}  // namespace

GV_SCENE("KitTabs", BuildTabGallery);
