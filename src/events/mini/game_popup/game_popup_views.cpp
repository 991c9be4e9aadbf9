/*
 * Builds the tabs and the animated figures of the mini game popups, and hands the components it
 * creates back through references that the caller owns.
 */
#include "events/mini/game_popup/game_popup_views.h"

#include "engine/animation/rig.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_group.h"
#include "foundation/kit/kit.h"
#include "foundation/tabs/tab_button.h"

namespace kit {

// Each tab adds one entry to buttons and one to dots, so the same index in both lists means the
// same tab. Both vectors are captured by reference and have to outlive the building of the view.
View MiniGameTab(std::vector<Ref<TabButton>>& buttons, std::vector<Ref<Node>>& dots, std::string_view name,
                 std::string_view term, std::string_view text) {
    return Tab(name, text)
        .Localized(term, LanguageCategory::MiniEvent)
        .With<UiGroup>()
        .With<TabButton>([&buttons](TabButton& button) {
            // The UiGroup has to be added before the TabButton, because it is fetched here as the
            // mask.
            button.mask = button.GetNode().Get<UiGroup>();
            buttons.emplace_back(button);
        })
        .Do([](Node& node) { node.Get<UiButton>()->m_OnClick.Add(&*node.Get<TabButton>(), &TabButton::OnClick); })
        .Add(Badge().Named("icon_notice").Over(Anchor::TopRight, {0, 0}).Hidden().Do([&dots](Node& dot) {
            dots.emplace_back(dot);
        }));
}

// The names are captured as string views and the target by reference, so all three must still
// exist when the showcase is built.
View RigFigure(std::string_view name, float size, std::string_view rig, std::string_view animation, Ref<Rig>& into,
               Clock clock, float floor) {
    return Showcase({size, size}, size / 1.28f, floor).Named(name).Do([rig, animation, &into, clock](Node& showcase) {
        Rig& figure = showcase.Child(0).AddChild("Rig").Add<Rig>(rig, animation);
        figure.m_Clock = clock;
        into = figure;
    });
}

}  // namespace kit
