// The sound device behind Beep.
#pragma once

namespace platform {

// Lets queued tones finish, then closes the device; the next Beep opens it again.
void CloseSound();

}  // namespace platform
