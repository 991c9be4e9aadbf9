#pragma once

// Lets go of what was loaded and is not in use now: the sounds that nothing holds, and the pictures drawn for the
// screen, which are drawn again as they are next shown. For when the system warns that memory runs short.
namespace Assets {

void UnloadUnused();

}  // namespace Assets
