#include <utility>

#include "platform/seams.h"
#include "platform/system.h"

namespace {

platform::BeepSink& BeepSinkSlot() {
    static platform::BeepSink sink;
    return sink;
}

}  // namespace

namespace platform {

BeepSink SetBeepSink(BeepSink sink) { return std::exchange(BeepSinkSlot(), std::move(sink)); }

}  // namespace platform

BOOL Beep(DWORD frequency, DWORD duration) {
    auto& sink = BeepSinkSlot();
    if (sink) {
        sink(frequency, duration);
        return TRUE;
    }
    // The tone itself is played through SDL audio (not yet wired).
    return TRUE;
}
