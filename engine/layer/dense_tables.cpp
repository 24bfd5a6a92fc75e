// Filling the compact copies: every base-3 window of every length is turned
// into its base-4 code, and its entry looked up in the table and numbered.
#include "engine/layer/dense_tables.h"

#include <cstdlib>
#include <unordered_map>

#include "tables/cell/score_max.h"
#include "tables/line/line_rule.h"
#include "tables/line/line_tables.h"

namespace layerlines {

std::uint64_t EntryPool[kPoolSize];
std::uint32_t DenseEntries[kDenseSize];
std::uint32_t TernaryLow[4096];
std::uint32_t TernaryHigh[1024];
std::uint8_t ByteKind[256];
std::uint8_t VerdictOfBytes[kByteKinds][kByteKinds];

namespace {

// Kind 0: a grade of 12 or 13 (no line grade); else 1 + 3 * larger grade +
// number of grades of 10 or more.
int KindOf(int byte) {
    const int a = byte & 15;
    const int b = byte >> 4;
    if (a == 12 || a == 13 || b == 12 || b == 13) return 0;
    return 1 + 3 * (a > b ? a : b) + (a >= 10) + (b >= 10);
}

void FillVerdictKinds() {
    // Each pair of kinds is read off ScoreMax at one word of those kinds.
    int example[kByteKinds];
    for (int& e : example) e = -1;
    for (int byte = 255; byte >= 0; --byte) {
        ByteKind[byte] = static_cast<std::uint8_t>(KindOf(byte));
        example[KindOf(byte)] = byte;
    }
    for (int low = 0; low < kByteKinds; ++low) {
        for (int high = 0; high < kByteKinds; ++high) {
            // Some kinds have no byte (a grade of 10 or more under a larger
            // grade below 10); no word reads them.
            const bool real = example[low] >= 0 && example[high] >= 0;
            VerdictOfBytes[low][high] =
                real ? static_cast<std::uint8_t>(ScoreMax[example[low] | example[high] << 8]) : 0;
        }
    }
}

// Base-3 number of `points` base-4 digits of `code`, the first weighing
// `weight`; kNotTernary when a digit is 3.
std::uint32_t Ternary(std::uint32_t code, int points, std::uint32_t weight) {
    std::uint32_t t = 0;
    for (int i = 0; i < points; ++i, weight *= 3) {
        const std::uint32_t digit = (code >> (2 * i)) & 3;
        if (digit == 3) return kNotTernary;
        t += digit * weight;
    }
    return t;
}

class Numbering {
public:
    Numbering() {
        numbers_.emplace(0, 0);
        EntryPool[0] = 0;
        Number(linerule::FiveMarker);
    }

    std::uint16_t Number(std::uint64_t entry) {
        if (entry == 0) return 0;  // most windows hold no threat
        const auto [it, added] = numbers_.try_emplace(entry, numbers_.size());
        if (added) {
            // Each side's tables hold 1,380 distinct entries.
            if (it->second >= kPoolSize) std::abort();
            EntryPool[it->second] = entry;
        }
        return static_cast<std::uint16_t>(it->second);
    }

private:
    std::unordered_map<std::uint64_t, std::size_t> numbers_;
};

// Base-4 code of every base-3 number of six points: the low six points of a
// window, and shifted up by twelve bits its next five.
struct Codes {
    std::uint32_t ofSix[729];

    Codes() {
        for (std::uint32_t t = 0; t < 729; ++t) {
            std::uint32_t code = 0;
            std::uint32_t rest = t;
            for (int i = 0; i < 6; ++i, rest /= 3) code |= (rest % 3) << (2 * i);
            ofSix[t] = code;
        }
    }
};

// Numbers the entries of one side's tables into its half of the words.
void Copy(Numbering& numbering, int shift, const std::uint64_t* const (&tables)[12]) {
    static const Codes codes;
    for (int n = 5; n <= 11; ++n) {
        std::uint32_t* out = DenseEntries + DenseStart(n);
        const std::uint64_t* table = tables[n];
        for (std::uint32_t high = 0; high * 729 < Pow3(n); ++high) {
            const std::uint32_t highCode = codes.ofSix[high] << 12;
            const std::uint32_t lows = Pow3(n) < 729 ? Pow3(n) : 729;
            for (std::uint32_t low = 0; low < lows; ++low) {
                const std::uint32_t number = numbering.Number(table[highCode | codes.ofSix[low]]);
                out[high * 729 + low] |= number << shift;
            }
        }
    }
}

}  // namespace

void BuildDenseTables() {
    static const bool built = [] {
        for (std::uint32_t c = 0; c < 4096; ++c) TernaryLow[c] = Ternary(c, 6, 1);
        for (std::uint32_t c = 0; c < 1024; ++c) TernaryHigh[c] = Ternary(c, 5, Pow3(6));
        FillVerdictKinds();
        Numbering numbering;
        Copy(numbering, 0,
             {nullptr, nullptr, nullptr, nullptr, nullptr, BGSA5, BGSA6, BGSA7, BGSA8, BGSA9,
              BGSA10, BGSA11});
        Copy(numbering, 16,
             {nullptr, nullptr, nullptr, nullptr, nullptr, RGSA5, RGSA6, RGSA7, RGSA8, RGSA9,
              RGSA10, RGSA11});
        return true;
    }();
    (void)built;
}

}  // namespace layerlines
