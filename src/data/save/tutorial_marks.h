#pragma once

#include <string>

// Which tutorials the player has been through, as the save keeps them. Home's tutorial runner (TutorialMgr) marks
// them; the screens below home read and mark them too.
namespace TutorialMgr {

// Tutorials run only once the preference is set to 1; unset, they are off.
bool IsTutorialOn();
// Also true while tutorials are switched off, since then every one counts as finished.
bool IsTutorialOpened(const std::string& tutorial_name_code);
void SetTutorialOpened(const std::string& tutorial_name_code);

}  // namespace TutorialMgr
