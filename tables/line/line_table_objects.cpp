#include "tables/line/line_table_objects.h"

#include "tables/line/line_rule.h"

namespace linerule {

void FillLineTables(int n, int own, std::uint64_t* full, std::uint64_t* threatOnly) {
    // Walk the 3^n windows of play only: an odometer over base-3 digits kept
    // in the 2-bit points of the code, so keys holding code 3 are never met.
    const std::uint32_t end = std::uint32_t{1} << (2 * n);
    std::uint32_t window = 0;
    while (window < end) {
        const std::uint64_t entry = MakeLineEntry(window, n, own);
        if (entry != 0) {
            if (full != nullptr) full[window] = entry;
            if (threatOnly != nullptr) {
                const std::uint64_t threats = ThreatOnlyEntry(entry);
                if (threats != 0) threatOnly[window] = threats;
            }
        }
        int i = 0;
        while (i < n && ((window >> (2 * i)) & 3u) == 2u) {
            window &= ~(3u << (2 * i));
            ++i;
        }
        window = i < n ? window + (1u << (2 * i)) : end;
    }
}

}  // namespace linerule
