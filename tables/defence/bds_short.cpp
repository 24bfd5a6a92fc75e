/*
 * Fills the defence-grade tables of lines of 5 to 10 cells. Each CBDSShort<N> constructor passes
 * its whole key range, 0 to 4^N - 1, to FillDefenceRange, and TableOf picks the table at compile
 * time.
 */
#include "tables/defence/bds_short.h"

#include "tables/defence/defence_rule.h"

std::uint64_t BDS5[BDSSize(5)];
std::uint64_t BDS6[BDSSize(6)];
std::uint64_t BDS7[BDSSize(7)];
std::uint64_t BDS8[BDSSize(8)];
std::uint64_t BDS9[BDSSize(9)];
std::uint64_t BDS10[BDSSize(10)];

namespace {

template <int N>
std::uint64_t* TableOf() {
    // Any other N stops the build, so no length is left without a table.
    static_assert(N >= 5 && N <= 10, "short lines have 5 to 10 cells");
    if constexpr (N == 5) {
        return BDS5;
    } else if constexpr (N == 6) {
        return BDS6;
    } else if constexpr (N == 7) {
        return BDS7;
    } else if constexpr (N == 8) {
        return BDS8;
    } else if constexpr (N == 9) {
        return BDS9;
    } else {
        return BDS10;
    }
}

}  // namespace

template <int N>
CBDSShort<N>::CBDSShort() {
    // For N = 5 the keys run 0..1023, every slot of BDS5.
    defencerule::FillDefenceRange(TableOf<N>(), N, 0, static_cast<std::uint32_t>(BDSSize(N) - 1));
}

// These instantiations match the header's extern template declarations, so the constructors are
// compiled here alone.
template class CBDSShort<5>;
template class CBDSShort<6>;
template class CBDSShort<7>;
template class CBDSShort<8>;
template class CBDSShort<9>;
template class CBDSShort<10>;
