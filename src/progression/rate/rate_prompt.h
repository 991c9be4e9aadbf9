#pragma once

#include <string>
#include <string_view>

// When the home screen asks for a rating, and where a rating leads: the feedback mail for fewer than five stars, the
// store page when the platform's own review cannot be shown. Both addresses are settings ("mail_feedback" and the
// store page of "appstore_url_" and the platform), whose defaults the build's settings give.
namespace RatePrompt {

// Due from the best world "world_show_rate" on, and without a game, until the rate button has been pressed once.
bool CheckShouldShow();
// Notes that the rate button was pressed: the prompt is not due again.
void MarkRated();

// "mailto:" and the feedback address, its "@" kept and all else but letters, digits and "-._~" escaped, so that a
// configured address cannot add recipients or fields; then the subject.
std::string FeedbackMailAddress();
std::string StorePageAddress();
// Percent-escapes all but letters, digits, "-._~" and the characters of `keep`.
std::string PercentEscape(std::string_view text, std::string_view keep = "");

}  // namespace RatePrompt
