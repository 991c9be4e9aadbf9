/*
 * Completes a season's picture address and starts its load into a RemoteImage.
 */
#include "rewards/season/season_pictures.h"

#include "backend/api/api_service.h"
#include "foundation/images/remote_image.h"

namespace SeasonPictures {

std::string Address(const std::string& address) {
    if (!address.starts_with('/')) return address;
    const std::string& server = APIService::getInstance().API_ENDPOINT;
    // Without a server, a path such as /a.png becomes an empty address, not a bare path.
    return server.empty() ? "" : server + address;
}

void Load(RemoteImage& image, const std::string& address, bool keepBorder) {
    if (address.empty()) return;
    image.LoadImageFromURL(Address(address), kMinSize, {}, keepBorder);
}

}  // namespace SeasonPictures
