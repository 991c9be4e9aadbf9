#pragma once

#include "data/config/db_tutorial.h"
#include "data/store/table.h"

// Each of these asks the file. Names and triggers match in any case.
namespace DBHelper {

Shared<DBTutorial> GetTutorialByNameCode(std::string_view name_code);
Shared<DBTutorial> GetTutorialByTrigger(std::string_view trigger);
// In the order in which they run.
Rows<DBTutorialAction> GetTutorialActions(int tutorialId);

}  // namespace DBHelper
