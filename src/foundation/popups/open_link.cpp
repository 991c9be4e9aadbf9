/*
 * Tries the platform's link opener first and falls back to a short toast when nothing opens.
 */
#include "foundation/popups/open_link.h"

#include "engine/core/services.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "platform/link_opener.h"

void OpenLink(const std::string& address) {
    // An empty address never reaches the opener: the first test fails and control drops to the
    // toast.
    if (!address.empty() && Services::Get<LinkOpener>().Open(address)) return;
    Toast::getInstance().showToast(LanguageUtils::GetLocalizeString(
                                       "link_unavailable", "This page can't be opened here", LanguageCategory::Common),
                                   2);
}
