/*
 * Reads any entry of a flat integer table as 64 bits, whatever its element width, and digests a
 * table's non-zero entries into a count and a hash.
 */
#include "app/startup_steps.h"

#include <cstring>

namespace startup {

std::uint64_t TableView::Entry(std::size_t i) const {
    // Copying through memcpy lets entries be read at any alignment without reinterpreting the
    // table's storage.
    const auto* bytes = static_cast<const unsigned char*>(data) + i * elemBytes;
    switch (elemBytes) {
        case 1: {
            std::uint8_t v;
            std::memcpy(&v, bytes, 1);
            // Example: the byte 0xFF gives 0xFFFFFFFFFFFFFFFF for a signed table and 255 for an
            // unsigned one.
            return isSigned ? static_cast<std::uint64_t>(static_cast<std::int8_t>(v)) : v;
        }
        case 2: {
            std::uint16_t v;
            std::memcpy(&v, bytes, 2);
            return isSigned ? static_cast<std::uint64_t>(static_cast<std::int16_t>(v)) : v;
        }
        case 4: {
            std::uint32_t v;
            std::memcpy(&v, bytes, 4);
            return isSigned ? static_cast<std::uint64_t>(static_cast<std::int32_t>(v)) : v;
        }
        // Eight-byte entries need no sign extension; any other width also lands here and is read
        // as 8 bytes.
        default: {
            std::uint64_t v;
            std::memcpy(&v, bytes, 8);
            return v;
        }
    }
}

Digest DigestOf(const TableView& table) {
    constexpr std::uint64_t kOffset = 0xcbf29ce484222325ull;
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    Digest d{0, kOffset};
    auto feed = [&d](std::uint64_t word) {
        for (int b = 0; b < 8; ++b) {
            // Shifting by 8 * b feeds the low byte first, which makes each 64-bit word
            // little-endian.
            d.hash ^= (word >> (8 * b)) & 0xFFu;
            d.hash *= kPrime;
        }
    };
    for (std::size_t i = 0; i < table.entries; ++i) {
        const std::uint64_t v = table.Entry(i);
        // Zero entries add nothing, so an all-zero table digests to count 0 and the bare offset
        // basis.
        if (v != 0) {
            ++d.nonZero;
            feed(i);
            feed(v);
        }
    }
    return d;
}

}  // namespace startup
