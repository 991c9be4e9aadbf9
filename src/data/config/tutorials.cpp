/*
 * Passes each tutorial lookup on to the DBService singleton and keeps no result, so a caller that
 * needs a row repeatedly does better to hold on to it.
 */
#include "data/config/tutorials.h"

#include "data/store/db_service.h"

Shared<DBTutorial> DBHelper::GetTutorialByNameCode(std::string_view name_code) {
    return DBService::getInstance().GetTutorialByNameCode(name_code);
}

Shared<DBTutorial> DBHelper::GetTutorialByTrigger(std::string_view trigger) {
    return DBService::getInstance().GetTutorialByTrigger(trigger);
}

// Table order is already that of the ids.
Rows<DBTutorialAction> DBHelper::GetTutorialActions(int tutorialId) {
    return DBService::getInstance().GetTutorialActions(tutorialId);
}
