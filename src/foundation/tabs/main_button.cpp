/*
 * Loads the button's picture from a configured address, finding the RemoteImage on its own node if
 * none was assigned. With no address or no such component, nothing is loaded.
 */
#include "foundation/tabs/main_button.h"

#include "data/config/config_values.h"
#include "foundation/images/remote_image.h"

namespace {

// Smaller downloads are taken for a broken picture.
constexpr int kMinImageSize = 6;

}  // namespace

void MainButton::UpdateUI() {
    if (!m_RemoteImage) m_RemoteImage = GetNode().Get<RemoteImage>();
    const std::string url = DBHelper::GetConfigString("main_button_img");
    if (m_RemoteImage && !url.empty()) m_RemoteImage->LoadImageFromURL(url, kMinImageSize, {}, false);
}
