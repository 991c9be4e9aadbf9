#pragma once

#include "engine/core/callback.h"

// A backend that has lost the device's account, as the local one has when its file was removed or emptied, answers
// the device's token as unknown. The save on the device is then the truth: the account is made again under the same
// id from it, and the whole save goes up to it again, rather than a new player taking the save's place.
namespace AccountReclaim {

// Asks the backend to make the device's account again. It answers (true, 0) once the backend holds the account under
// a new token, which is then on disk, with every record of the save queued for upload; else (false, the backend's
// code): a refusal when the account is there and not this device's to take, no answer, or ErrorCode::NOT_SAVED when
// the device could not write what it needs, as on a full disk.
void Reclaim(Action<bool, int> onFinish);

}  // namespace AccountReclaim
