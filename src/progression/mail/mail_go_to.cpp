/*
 * Takes the player to the place a mail names if the home screen allows it, and otherwise shows a
 * short message.
 */
#include "progression/mail/mail_go_to.h"

#include "foundation/popups/popup_small_info.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/text/language_utils.h"

namespace MailUtils {

bool CanGoTo(const std::string& goTo) {
    return HomeScreen::CanGoTo(goTo);
}

void GoTo(const std::string& goTo, const Action<>& hideMail) {
    // On this path `hideMail` does not run, so the mail stays open behind the message. "event" has
    // its own text, because levelling up would not help there.
    if (!CanGoTo(goTo)) {
        const std::string text =
            goTo == "event" ? LanguageUtils::GetLocalizeString("no_event", "No event at the moment. Stay tuned!",
                                                               LanguageCategory::Default)
                            : LanguageUtils::GetLocalizeString("mail_please_level_up", "Level up to get there first.",
                                                               LanguageCategory::Default);
        return PopupSmallInfo::getInstance().Show(text);
    }
    HomeScreen::GoTo(goTo);
    CallIfSet(hideMail);
}

}  // namespace MailUtils
