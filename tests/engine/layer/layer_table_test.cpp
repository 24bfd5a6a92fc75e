// The layer table's slots, the record copy and the window-shift tables.
#include "engine/layer/layer_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/layer/modify.h"

namespace {

// Finds a record's slot by pointer difference from LayerTable. It is meaningful only for records
// inside that table.
int SlotOf(const LayerRecord& r) { return static_cast<int>(&r - LayerTable); }

// The named records run downward from SL in slot 63 to F8L in slot 0. The slot functions must
// agree with the named M, T and F records.
TEST(LayerTable, NamedSlotsStandWhereThePliesLookForThem) {
    struct Slot {
        const LayerRecord& record;
        int slot;
    };
    const Slot slots[] = {{SL, 63},  {M0L, 62},  {M1L, 61},  {M24L, 38}, {T0LSave, 37},
                          {T0L, 36}, {T22L, 14}, {T24L, 12}, {Q0L, 11},  {Q1L, 10},
                          {Q2L, 9},  {F0L, 8},   {F8L, 0}};
    for (const Slot& s : slots) {
        EXPECT_EQ(SlotOf(s.record), s.slot);
    }
    EXPECT_EQ(&M14L, &LayerTable[MLayerSlot(14)]);
    EXPECT_EQ(&T14L, &LayerTable[TLayerSlot(14)]);
    EXPECT_EQ(&F4L, &LayerTable[FLayerSlot(4)]);
}

TEST(LayerTable, CopyLayerCopiesAllNineHundredEightyIntegers) {
    LayerRecord source;
    // The record is filled as 980 32-bit words from a fixed seed. Any word left uncopied would
    // keep the 0x5A fill and fail the memcmp.
    std::int32_t* words = reinterpret_cast<std::int32_t*>(&source);
    std::mt19937 rng(7);
    for (int i = 0; i < 980; ++i) {
        words[i] = static_cast<std::int32_t>(rng());
    }
    LayerRecord destination;
    std::memset(&destination, 0x5A, sizeof destination);
    CLayerTableDefine::CopyLayer(&source, &destination);
    EXPECT_EQ(std::memcmp(&source, &destination, sizeof source), 0);
}

TEST(LayerTable, ShiftTablesCutTheUpperWindowsOfLongDiagonals) {
    // Both tables are nonzero only around index 10 and are symmetric there. For example, shift11
    // rises 2, 4, 6, 8 up to index 10 and falls back to 2.
    const std::int32_t shift11[21] = {0, 0, 0, 0, 0, 0, 0, 2, 4, 6, 8,
                                      6, 4, 2, 0, 0, 0, 0, 0, 0, 0};
    const std::int32_t shift13[21] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 4,
                                      2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Both engine members run the constructor; the second run changes nothing.
    for (int run = 0; run < 2; ++run) {
        // Each run constructs its own CModify, so the second run checks that running the
        // constructor again leaves the tables unchanged.
        CModify modify;
        for (int k = 0; k < 21; ++k) {
            EXPECT_EQ(DiagShift11[k], shift11[k]) << k;
            EXPECT_EQ(DiagShift13[k], shift13[k]) << k;
        }
    }
}

}  // namespace
