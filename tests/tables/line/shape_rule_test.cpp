/*
 * Checks linerule::ShapeCategory against hand-written segments by turning each text pattern into a
 * bit mask of own stones and comparing the category returned for every position. Stones are rated
 * as they stand, while each empty point is rated with one extra stone placed on it. The two
 * expected vectors per pattern therefore cover the current shape and every single move on it.
 */
#include "tables/line/shape_rule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Categories of every own stone ("o") of a segment, written as in the game:
// o own stone, . empty. Returns -1 on empty points.
std::vector<int> StoneCategories(const std::string& pattern) {
    // Bit i is set for an 'o' at index i, so "o.oo" gives 1 + 4 + 8 = 13; the length passed with
    // it tells ShapeCategory how many bits belong to the segment.
    std::uint32_t stones = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == 'o') stones |= 1u << i;
    }
    std::vector<int> out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        out.push_back(pattern[i] == 'o' ? linerule::ShapeCategory(static_cast<int>(pattern.size()),
                                                                  stones, static_cast<int>(i))
                                        : -1);
    }
    return out;
}

// Category of each empty point: that of a stone placed on it alone.
std::vector<int> EmptyCategories(const std::string& pattern) {
    std::uint32_t stones = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == 'o') stones |= 1u << i;
    }
    std::vector<int> out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The new stone goes into the mask before the call while every other point stays as
        // written, so the result equals StoneCategories of the filled pattern: "...oooo" at 0 and
        // "o..oooo" at 0 both give 7, as checked below.
        out.push_back(pattern[i] == '.'
                          ? linerule::ShapeCategory(static_cast<int>(pattern.size()),
                                                    stones | (1u << i), static_cast<int>(i))
                          : -1);
    }
    return out;
}

struct Example {
    const char* pattern;
    std::vector<int> stones;
    std::vector<int> empties;
};

// Stands for the -1 both helpers return on the other kind of point, keeping each expected vector
// aligned with its pattern's columns.
constexpr int _ = -1;

TEST(ShapeCategory, WorkedSegments) {
    const Example examples[] = {
        {".oooo.", {_, 14, 14, 14, 14, _}, {15, _, _, _, _, 15}},
        {"oooo..", {11, 11, 11, 11, _, _}, {_, _, _, _, 15, 11}},
        {".oooo.o", {_, 14, 14, 14, 14, _, 11}, {15, _, _, _, _, 15, _}},
        {"o.ooo.o", {11, _, 11, 11, 11, _, 11}, {_, 15, _, _, _, 15, _}},
        {"o.oooo", {11, _, 11, 11, 11, 11}, {_, 15, _, _, _, _}},
        {"oooo.oooo", {11, 11, 11, 11, _, 11, 11, 11, 11}, {_, _, _, _, 15, _, _, _, _}},
        {"oo.oo", {11, 11, _, 11, 11}, {_, _, 15, _, _}},
        {"..ooo..", {_, _, 10, 10, 10, _, _}, {11, 14, _, _, _, 14, 11}},
        {".o.oo.", {_, 10, _, 10, 10, _}, {11, _, 14, _, _, 11}},
        {".ooo.", {_, 7, 7, 7, _}, {11, _, _, _, 11}},
        {"ooo..", {7, 7, 7, _, _}, {_, _, _, 11, 11}},
        {"o.oo..", {7, _, 7, 7, _, _}, {_, 11, _, _, 11, 7}},
        {"o.o.o....", {7, _, 7, _, 7, _, _, _, _}, {_, 11, _, 11, _, 10, 7, 5, 2}},
        {"...oo...", {_, _, _, 5, 5, _, _, _}, {7, 10, 10, _, _, 10, 10, 7}},
        {".o..o....", {_, 5, _, _, 5, _, _, _, _}, {7, _, 10, 10, _, 7, 5, 5, 2}},
        {".o.o.", {_, 2, _, 2, _}, {7, _, 7, _, 7}},
        {"oo.......", {2, 2, _, _, _, _, _, _, _}, {_, _, 7, 7, 7, 2, 1, 1, 0}},
        {"....o....", {_, _, _, _, 1, _, _, _, _}, {2, 5, 5, 5, _, 5, 5, 5, 2}},
        {"o....o...", {0, _, _, _, _, 1, _, _, _}, {_, 2, 5, 5, 5, _, 5, 5, 2}},
        {"o........", {0, _, _, _, _, _, _, _, _}, {_, 2, 2, 2, 2, 1, 1, 1, 0}},
        {"..o..", {_, _, 0, _, _}, {2, 2, _, 2, 2}},
        {"......", {_, _, _, _, _, _}, {0, 1, 1, 1, 1, 0}},
        {".....", {_, _, _, _, _}, {0, 0, 0, 0, 0}},
    };
    for (const auto& ex : examples) {
        // Streaming the pattern into the failure message names the example that broke, since every
        // example fails on the same line of the loop.
        EXPECT_EQ(StoneCategories(ex.pattern), ex.stones) << ex.pattern;
        EXPECT_EQ(EmptyCategories(ex.pattern), ex.empties) << ex.pattern;
    }
}

TEST(ShapeCategory, OnlyTheRunThroughTheStoneCounts) {
    // The five that a stone on 2 completes does not pass through 0.
    EXPECT_EQ(StoneCategories("o..oooo")[0], 7);
    EXPECT_EQ(EmptyCategories("...oooo")[0], 7);
}

}  // namespace
