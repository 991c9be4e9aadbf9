/*
 * Builds tab and button views by attaching behaviour components to the kit's plain views and
 * filling their references from the finished node. The references are found by part name, so the
 * names given to the parts and those passed to FindChild must agree. Taps reach a component
 * through Clicking, while the lock covers are switched by the component that holds them.
 */
#include "foundation/tabs/tab_views.h"

#include "foundation/kit/containers.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/displays.h"
#include "foundation/tabs/action_button.h"
#include "foundation/tabs/button_tab.h"
#include "foundation/tabs/lock_button.h"
#include "foundation/tabs/tab_button.h"
#include "foundation/text/locale_format.h"

namespace kit {
namespace {

// Runs `click` on the view's component T whenever its button is tapped.
template <class T>
View Clicking(const View& view, void (T::*click)()) {
    // Get is dereferenced at once, so the node must already hold both a T and a UiButton when this
    // step runs. That is why callers attach T with With before they pass the view here.
    return view.Do([click](Node& node) {
        T& owner = *node.Get<T>();
        node.Get<UiButton>()->m_OnClick.Add(&owner, click);
    });
}

}  // namespace

View ButtonTabView(std::string_view name, std::string_view text, int tabId) {
    return Tab(name, text).With<ButtonTab>([tabId](ButtonTab& tab) {
        tab.tabId = tabId;
        tab.img_selected = tab.GetNode().FindChild("On");
        tab.img_non_selected = tab.GetNode().FindChild("Off");
        // Inactive children are searched too, so the label is found even if it sits under a part
        // that is hidden at that moment.
        tab.txtTitle = tab.GetNode().GetInChildren<UiLabel>(Inactive::Include);
        tab.color_not_select = palette::kMuted;
    });
}

View TabPage(int tabId, const View& content) {
    return content.With<TabView>([tabId](TabView& page) { page.tabId = tabId; });
}

View LockableTab(std::string_view name, std::string_view text, bool active) {
    // UiGroup goes on before TabButton, whose setup looks it up on the same node. The cover starts
    // hidden, and SetActive then shows it if the tab is locked.
    const View tab = Tab(name, text).Add(LockCover()).With<UiGroup>().With<TabButton>([active](TabButton& button) {
        button.mask = button.GetNode().Get<UiGroup>();
        button.lockMask = button.GetNode().FindChild("Lock");
        button.SetActive(active);
    });
    return Clicking(tab, &TabButton::OnClick);
}

// An empty caption adds no tag at all, so a plain lock has the icon alone.
View LockCover(bool shown, std::string_view caption) {
    // Dim enough to read as shut, light enough that the text beneath still says what it is.
    const View label = Tag(caption, Tone::Dark).Over(Anchor::Bottom, {0, 2});
    // LockableTab, WithLock and WithLevelLock find the cover by this name; renaming it means
    // changing them too.
    return View("Lock")
        .Background(shapes::kRounded, palette::kDim.WithAlpha(0.55f))
        .Cover()
        .Add(Icon(icons::kLock, 40).Over(Anchor::TopRight, {-10, -8}))
        .Add(caption.empty() ? Views{} : Views{label})
        .Hidden(!shown);
}

View WithLock(const View& view, bool locked) {
    // The cover's first state comes from `locked`; later changes go through LockButton::ShowLock
    // on the same node.
    return view.Add(LockCover(locked)).With<LockButton>([](LockButton& lock) {
        lock.lockImg = lock.GetNode().FindChild("Lock");
    });
}

View WithLevelLock(const View& view, int level) {
    // The cover starts shown, and LevelLock::OnStart settles it against the save. With level 5, an
    // account at level 4 keeps the lock, since 4 < 5, and one at level 5 loses it.
    return view.Add(LockCover(true, LocaleFormat::LevelPlain(level))).With<LevelLock>([level](LevelLock& lock) {
        lock.level_unlock = level;
        lock.iconLock = lock.GetNode().FindChild("Lock");
    });
}

View ActionButtonView(std::string_view name, std::string_view label, std::string_view command, Tone tone) {
    // The callback holds its own std::string, since the characters behind the string_view may be
    // gone by the time it runs.
    const View button = Button(name, label, tone).With<ActionButton>([command = std::string(command)](ActionButton& b) {
        b.txtLabel = b.GetNode().GetInChildren<UiLabel>(Inactive::Include);
        b.action = command;
    });
    return Clicking(button, &ActionButton::OnClick);
}

}  // namespace kit
