/*
 * Opens the name field on the current name, sends the edited one to the backend and closes on the
 * answer. The loading cover goes up just before the request and comes down first thing in the
 * answer.
 */
#include "home/profile/popup_change_name.h"

#include "backend/errors/error_mgr.h"
#include "data/config/config_values.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "data/save/game_data.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_text_field.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/util/simple_log.h"
#include "home/header/ui_header.h"
#include "rules/facade/name_and_codes.h"

void PopupChangeName::Show(Action<> OnNameChange) {
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    if (txtName) txtName->SetText(player ? player->username : "");
    // Sets the button for the text just put in, so that its state fits before the player types.
    OnNameEdited(txtName ? txtName->Text() : "");
    const Shared<DBGameData> game = DBHelper::GetGameData();
    // A change count of 0, or no save at all, shows a fee of 0; from a count of 1 on the label
    // shows the configured rubies.
    const bool free = !game || game->name_change_count < 1;
    if (txtRuby) txtRuby->SetText(free ? "0" : std::to_string(DBHelper::GetConfigInt("name_change_ruby", 0)));
    _onNameChange = std::move(OnNameChange);
    Show();
}

void PopupChangeName::OnClickUpdate() {
    const std::string name = txtName ? txtName->Text() : "";
    SimpleLog::Log("Update player data " + name);
    if (name.empty()) return;
    PopupLoading::Show("Saving...");
    APIHelper::ChangeName(name, Bind(this, [this](bool success, int, const ChangeNameResponse& response) {
                              OnAnswer(success, response);
                          }));
}

void PopupChangeName::OnNameEdited(const std::string& text) {
    if (btnUpdate) btnUpdate->SetInteractable(!text.empty());
}

void PopupChangeName::OnAnswer(bool success, const BaseResponse& response) {
    PopupLoading::Hide();
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
    CallIfSet(_onNameChange);
    Hide();
    // Comes after Hide, so the error is raised once this popup is closed.
    if (!success) ErrorMgr::ShowError(&response);
}
