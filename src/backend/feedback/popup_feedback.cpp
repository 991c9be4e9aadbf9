/*
 * Builds the feedback form and sends its text with a short description of the player's save and
 * device. Sending shows the loading popup, and OnSent, which both the local token check and the
 * backend's answer lead to, takes it down and either closes the form or shows the error.
 */
#include "backend/feedback/popup_feedback.h"

#include "backend/errors/error_mgr.h"
#include "backend/helper/community.h"
#include "data/save/progress.h"
#include "engine/core/services.h"
#include "engine/ui/ui_text_field.h"
#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_order.h"
#include "foundation/util/platform_utils.h"
#include "platform/device.h"

namespace {

FeedbackData DescribePlayer() {
    FeedbackData data;
    // Without a save, or without its user properties, the level or segment keeps the default of
    // FeedbackData, and the feedback still goes out.
    if (const Shared<DBGameData> game = DBHelper::GetGameData()) {
        data.level = game->level;
        if (game->data) data.segment = game->data->user_segment;
    }
    data.platform = MyUtils::GetCurrentRuntimePlatform();
    data.version_code = std::to_string(Constants::CONFIG_VERSION);
    data.app_version = Services::Get<Device>().m_AppVersion;
    return data;
}

}  // namespace

void PopupFeedback::Show(Action<> OnCloseAction) {
    Show();
    _onSubmit = std::move(OnCloseAction);
}

void PopupFeedback::ClickHide() {
    RemovePopup();
    CallIfSet(_onSubmit);
}

void PopupFeedback::OnClickSend() {
    const std::string content = txtContent->Text();
    if (content.empty()) return;
    // Shown before the token check because OnSent hides it on both paths.
    PopupLoading::Show("Saving...");
    // The backend answers nobody who has no token, so the form settles that itself.
    if (APIHelper::GetPlayerToken().empty()) return OnSent(false, ErrorCode::TOKEN_INVALID);
    APIHelper::SendFeedback(content, DescribePlayer(),
                            Bind(this, [this](bool success, int errorCode, auto&&) { OnSent(success, errorCode); }));
}

// On failure the form is left as it is, so the player can send the same text again. On success the
// popup is removed before the callback runs, as in ClickHide, but only here is Answer(true) given.
void PopupFeedback::OnSent(bool success, int errorCode) {
    PopupLoading::Hide();
    if (!success) return ErrorMgr::ShowErrorCode(errorCode);
    Answer(true);
    RemovePopup();
    CallIfSet(_onSubmit);
}

namespace {

using namespace kit;

void BuildPopupFeedback(PopupFeedback& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo2)},
           Heading("Feedback").Localized("feedback_title", LanguageCategory::Settings),
           CloseButton().OnTap(popup, &PopupFeedback::ClickHide),
           Paragraph("Tell us what you love and what we could do better.")
               .Localized("feedback_desc", LanguageCategory::Settings),
           TextField("TxtContent", "Write here...", 500, UiTextField::Content::Lines)
               .Localized("feedback_hint", LanguageCategory::Settings)
               .Height(240)
               .Into(popup.txtContent),
           Button("BtnSend", "Send")
               .Localized("feedback_send", LanguageCategory::Settings)
               .OnTap(popup, &PopupFeedback::OnClickSend));
    // Uses the same order as the dialog above; change the two together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo2);
}

}  // namespace

// The path must match the one that getInstance asks for.
GV_TEMPLATE("Prefabs/UI/Common/PopupFeedback", BuildPopupFeedback);
