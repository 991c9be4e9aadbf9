#pragma once

#include <string>

#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

// Turns a failed result's error code into the player's words.
namespace ErrorMgr {

// The code's text, or its number where there is none.
inline std::string getErrorCodeString(int error_code) {
    const std::string number = std::to_string(error_code);
    return LanguageUtils::GetLocalizeString(number, number, LanguageCategory::ErrorCode);
}

// The code's message with one OK button.
// TODO(backend): remember the code and the follow-up, as ShowError and ClickOk do.
inline void ShowErrorCode(int error_code) {
    PopupMessage::Show(getErrorCodeString(error_code),
                       StringUtils::ToUpper(LanguageUtils::GetLocalizeString("notice", "Notice")), "OK");
}

}  // namespace ErrorMgr
