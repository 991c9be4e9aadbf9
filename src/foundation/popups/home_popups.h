#pragma once

#include "engine/core/callback.h"

class Node;
class Object;

// The home scene counts the popups that are open over it and passes them on to the popup stack; when one goes, it
// may look at its features again. While it is loaded it attaches itself here, and popups report through Host().
class HomePopupHost {
public:
    virtual ~HomePopupHost() = default;
    // Both give the count of open popups.
    virtual int OnShowPopup(Node& popup) = 0;
    virtual int OnHidePopup(Node& popup, bool checkGameFeatureStatus) = 0;
};

namespace HomePopups {

// The host for as long as `owner` lives.
void Attach(const Object& owner, HomePopupHost& host);
// None while no home scene is loaded.
HomePopupHost* Host();

// The popups of home that are open, each with the way it closes. A run that starts closes them all, so that none stays
// over it; one that opens again replaces its entry.
void Opened(const Object& popup, Action<> close);
void Closed(const Object& popup);
void CloseAll();

}  // namespace HomePopups
