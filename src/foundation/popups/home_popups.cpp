/*
 * Keeps the attached home host and the list of open popups as shared services. Both are held with
 * the Life of their object, so a host or popup that has been destroyed is passed over instead of
 * called.
 */
#include "foundation/popups/home_popups.h"

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/services.h"

namespace {

struct Attached {
    Life owner;
    HomePopupHost* host = nullptr;
};

struct OpenPopup {
    Life popup;
    Action<> close;
};

struct OpenPopups {
    std::vector<OpenPopup> open;
};

}  // namespace

namespace HomePopups {

void Attach(const Object& owner, HomePopupHost& host) {
    Services::Get<Attached>() = {owner.GetLife(), &host};
}

HomePopupHost* Host() {
    const Attached& attached = Services::Get<Attached>();
    return attached.owner.IsAlive() ? attached.host : nullptr;
}

void Opened(const Object& popup, Action<> close) {
    // Leaves one entry per popup and moves a reopened one to the end, where CloseAll takes it
    // first.
    Closed(popup);
    Services::Get<OpenPopups>().open.push_back({popup.GetLife(), std::move(close)});
}

void Closed(const Object& popup) {
    std::erase_if(Services::Get<OpenPopups>().open,
                  [life = popup.GetLife()](const OpenPopup& open) { return open.popup == life; });
}

void CloseAll() {
    // Closing one may close or open others: each is taken off the list before it closes.
    std::vector<OpenPopup>& open = Services::Get<OpenPopups>().open;
    while (!open.empty()) {
        // A copy, as pop_back destroys the entry before its close action runs.
        const OpenPopup last = open.back();
        open.pop_back();
        if (last.popup.IsAlive()) CallIfSet(last.close);
    }
}

}  // namespace HomePopups
