#pragma once

#include <string>

// Opens a web or mail address outside the game. A press that cannot, because no address is set or nothing on this
// device opens one, still gets an answer: a toast beside the control says that the page cannot be opened here.
void OpenLink(const std::string& address);
