// Replaceable system services. The program uses the real ones; tests install
// their own to freeze time, fix the screen or record error reports.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

using TickSource = std::function<std::uint32_t()>;
using ReportSink = std::function<void(const std::string&)>;
using BeepSink = std::function<void(std::uint32_t frequency, std::uint32_t duration)>;

struct DisplayInfo {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};
using DisplaySource = std::function<bool(DisplayInfo&)>;

// Each setter returns the previous service; an empty function restores the real one.
TickSource SetTickSource(TickSource source);
ReportSink SetReportSink(ReportSink sink);
BeepSink SetBeepSink(BeepSink sink);
DisplaySource SetDisplaySource(DisplaySource source);

// A clock that only moves when told: for tests of time budgets.
class ManualClock {
public:
    explicit ManualClock(std::uint32_t start = 0) : now_(start) {}
    std::uint32_t Now() const { return now_; }
    void Advance(std::uint32_t ms) { now_ += ms; }
    void Set(std::uint32_t ms) { now_ = ms; }
    TickSource Source() {
        return [this] { return now_; };
    }

private:
    std::uint32_t now_;
};

// How many error reports have been shown (or handed to the report sink).
int ReportCount();

// Milliseconds from `start` to `now` on a 32-bit tick count that may wrap.
inline std::uint32_t TicksSince(std::uint32_t start, std::uint32_t now) { return now - start; }

}  // namespace platform
