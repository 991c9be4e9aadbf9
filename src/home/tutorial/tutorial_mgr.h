#pragma once

#include <string>

// Which tutorials the player has been through.
// TODO(home): the runner of the tutorial scripts.
namespace TutorialMgr {

// Also true while tutorials are switched off, since then every one counts as finished.
bool IsTutorialOpened(const std::string& tutorial_name_code);
void SetTutorialOpened(const std::string& tutorial_name_code);

}  // namespace TutorialMgr
