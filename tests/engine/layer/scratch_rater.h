// An independent rater for tests: rebuilds every line of a board from the
// board alone, grades it with the line rule and the defence rule directly
// (not the tables), and composes the cell words and verdicts by plain bit
// arithmetic. The placements must agree with it after every stone.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/layer/layer_record.h"
#include "tables/cell/score_max.h"
#include "tables/defence/defence_rule.h"
#include "tables/line/line_rule.h"

namespace layertest {

using Board = std::array<std::array<int, 15>, 15>;  // [y][x], SunColor

struct Point {
    int x;
    int y;
};

// A line of at least five points in line-code order, with its direction
// (0 row, 1 column, 2 diagonal, 3 anti-diagonal) and its number.
struct BoardLine {
    int dir;
    // Index into the code array of its direction: 0 to 14 for rows and columns, 0 to 20 for
    // diagonals and anti-diagonals.
    int number;
    // Point i of this vector sits at bits 2i and 2i+1 of the line's code.
    std::vector<Point> points;
};

// Built once on first call and shared after: 15 rows, 15 columns, then 21 diagonals and 21
// anti-diagonals (k from 0 to 20). Only lines of at least five points are kept; diagonal k=0 is y
// - x = -10, which is (10,0) to (14,4), five points.
inline const std::vector<BoardLine>& AllLines() {
    static const std::vector<BoardLine> lines = [] {
        std::vector<BoardLine> all;
        for (int i = 0; i < 15; ++i) {
            BoardLine row{0, i, {}};
            BoardLine column{1, i, {}};
            for (int j = 0; j < 15; ++j) {
                row.points.push_back({j, i});
                column.points.push_back({i, j});
            }
            all.push_back(row);
            all.push_back(column);
        }
        // Diagonals run with min(x, y), anti-diagonals from their top point.
        for (int k = 0; k <= 20; ++k) {
            BoardLine diagonal{2, k, {}};
            BoardLine anti{3, k, {}};
            for (int y = 0; y < 15; ++y) {
                for (int x = 0; x < 15; ++x) {
                    // k = y - x + 10 picks the diagonals and k = x + y - 4 the anti-diagonals;
                    // both run from length 5 through 15 and back to 5.
                    if (y - x + 10 == k) diagonal.points.push_back({x, y});
                    if (x + y - 4 == k) anti.points.push_back({x, y});
                }
            }
            // Along a diagonal both x and y grow, so min(x, y) is distinct for each point and
            // starts at 0 at its top-left end.
            std::sort(diagonal.points.begin(), diagonal.points.end(),
                      [](Point a, Point b) { return std::min(a.x, a.y) < std::min(b.x, b.y); });
            // Above the long anti-diagonal the top point has y = 0; below it the top point has x =
            // 14. Either way this position is 0 at the top point and rises by one per step down
            // the line.
            auto antiPos = [](Point p) { return p.x + p.y <= 14 ? p.y : 14 - p.x; };
            std::sort(anti.points.begin(), anti.points.end(),
                      [&](Point a, Point b) { return antiPos(a) < antiPos(b); });
            all.push_back(diagonal);
            all.push_back(anti);
        }
        return all;
    }();
    return lines;
}

// Two bits per point, using the board's colour values. Example: black at point 0 and white at
// point 2 give 1 | 2 << 4 = 0x21. Fifteen points use 30 bits, so the code fits.
inline std::uint32_t LineCodeOf(const Board& board, const BoardLine& line) {
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        code |= static_cast<std::uint32_t>(board[line.points[i].y][line.points[i].x]) << (2 * i);
    }
    return code;
}

struct ScratchRating {
    LayerRecord record{};  // maxima positions meaningful only where the maximum is above 0
    // Four nibbles per word, one per direction at bit 4*dir, as in the record's cell words.
    std::int32_t defence[15][15] = {};  // black's defence-scale words
    bool blackFive = false;
    bool whiteFive = false;
};

// Grades of the line's points for one side: one window up to 11 points,
// else the first and the last 11 points with the larger grade between the
// two window centres.
inline std::vector<int> SideGrades(std::uint32_t code, int length, int own, bool threatOnly,
                                   bool& five) {
    // In threat-only mode the raw window entry is filtered before any grade or five test reads it.
    auto entry = [&](std::uint32_t window, int n) {
        const std::uint64_t e = linerule::MakeLineEntry(window, n, own);
        return threatOnly ? linerule::ThreatOnlyEntry(e) : e;
    };
    // A window of n points yields n grades, point i in nibble i of the 64-bit entry.
    auto nib = [](std::uint64_t e, int i) { return static_cast<int>(e >> (4 * i)) & 15; };
    std::vector<int> grades(length);
    if (length <= 11) {
        const std::uint64_t e = entry(code, length);
        // ORed, so a five found in any line of this side stays set for the whole board.
        five = five || e == linerule::FiveMarker;
        for (int i = 0; i < length; ++i) grades[i] = nib(e, i);
        return grades;
    }
    // For 15 points the offset is 4: the low window covers points 0 to 10, and the high window
    // covers points 4 to 14, read from the code shifted right by 8 bits.
    const int offset = length - 11;
    // 0x3FFFFF is 22 bits, the first 11 points.
    const std::uint64_t low = entry(code & 0x3FFFFF, 11);
    const std::uint64_t high = entry(code >> (2 * offset), 11);
    five = five || low == linerule::FiveMarker || high == linerule::FiveMarker;
    for (int i = 0; i < length; ++i) {
        const bool inLow = i <= 10;
        const bool inHigh = i >= offset;
        const int fromLow = inLow ? nib(low, i) : 0;
        const int fromHigh = inHigh ? nib(high, i - offset) : 0;
        // For length 15, points 0 to 5 take the low grade, 9 to 14 the high one, and 6 to 8 the
        // larger of the two. For length 12 the offset is 1, points 0 to 5 are low and 6 to 11
        // high, so no point takes the maximum.
        grades[i] = i <= 5 ? fromLow : i >= length - 6 ? fromHigh : std::max(fromLow, fromHigh);
    }
    return grades;
}

// Defence grades: whole line up to 12 points; else the 13-point window in
// which the point lies nearest the middle.
inline std::vector<int> DefenceGrades(std::uint32_t code, int length) {
    auto nib = [](std::uint64_t e, int i) { return static_cast<int>(e >> (4 * i)) & 15; };
    std::vector<int> grades(length);
    if (length <= 12) {
        const std::uint64_t e = defencerule::DefenceEntry(code, length);
        for (int i = 0; i < length; ++i) grades[i] = nib(e, i);
        return grades;
    }
    std::vector<std::uint64_t> windows;
    for (int s = 0; s <= length - 13; ++s) {
        // One 13-point window per start s; the mask keeps 26 bits, which is 13 points.
        windows.push_back(defencerule::DefenceEntry((code >> (2 * s)) & ((1u << 26) - 1), 13));
    }
    for (int i = 0; i < length; ++i) {
        // The start is clamped to 0 through length-13, so each point sits at window index 6 where
        // it can. For length 15, point 3 reads window 0 at index 3, point 8 reads window 2 at
        // index 6, and point 14 reads window 2 at index 12.
        const int s = std::min(std::max(i - 6, 0), length - 13);
        grades[i] = nib(windows[s], i - s);
    }
    return grades;
}

inline ScratchRating RateFromScratch(const Board& board, bool threatOnly) {
    ScratchRating out;
    LayerRecord& r = out.record;
    for (const BoardLine& line : AllLines()) {
        const std::uint32_t code = LineCodeOf(board, line);
        const int length = static_cast<int>(line.points.size());
        std::int32_t* codes[4] = {r.RowCode, r.ColCode, r.DiagCode, r.AntiCode};
        codes[line.dir][line.number] = static_cast<std::int32_t>(code);
        // White's grades go to BState and black's to RState, as the loop below composes them.
        const std::vector<int> white = SideGrades(code, length, 2, threatOnly, out.whiteFive);
        const std::vector<int> black = SideGrades(code, length, 1, threatOnly, out.blackFive);
        const std::vector<int> defence =
            threatOnly ? std::vector<int>(length, 0) : DefenceGrades(code, length);
        for (int i = 0; i < length; ++i) {
            const Point p = line.points[i];
            // Each point lies on at most one line per direction, so the ORs never overlap. A
            // corner point whose diagonal has fewer than five points keeps 0 in that nibble.
            r.BState[p.y][p.x] |= white[i] << (4 * line.dir);
            r.RState[p.y][p.x] |= black[i] << (4 * line.dir);
            out.defence[p.y][p.x] |= defence[i] << (4 * line.dir);
        }
    }
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            r.BGS[y][x] = CellVerdict(r.BState[y][x]);
            r.RGS[y][x] = CellVerdict(r.RState[y][x]);
            // A strict comparison keeps the first point in row-major order on ties. With no
            // verdict above 0, the maximum and its point stay at 0.
            if (r.BGS[y][x] > r.BGSMax) {
                r.BGSMax = r.BGS[y][x];
                r.BGSMaxX = x;
                r.BGSMaxY = y;
            }
            if (r.RGS[y][x] > r.RGSMax) {
                r.RGSMax = r.RGS[y][x];
                r.RGSMaxX = x;
                r.RGSMaxY = y;
            }
        }
    }
    return out;
}

// Every field of `actual` against the scratch record; the best points only
// where the best verdict is above 0.
inline testing::AssertionResult SameRating(const LayerRecord& actual, const LayerRecord& expected) {
    auto fail = [](const std::string& what, int i, long a, long e) {
        return testing::AssertionFailure() << what << "[" << i << "] is " << a << ", scratch " << e;
    };
    for (int i = 0; i < 15; ++i) {
        if (actual.RowCode[i] != expected.RowCode[i])
            return fail("RowCode", i, actual.RowCode[i], expected.RowCode[i]);
        if (actual.ColCode[i] != expected.ColCode[i])
            return fail("ColCode", i, actual.ColCode[i], expected.ColCode[i]);
    }
    // Indexes 0 to 21 are compared. The scratch rater writes only 0 to 20, so index 21 must be 0
    // in the record under test.
    for (int i = 0; i < 22; ++i) {
        if (actual.DiagCode[i] != expected.DiagCode[i])
            return fail("DiagCode", i, actual.DiagCode[i], expected.DiagCode[i]);
        if (actual.AntiCode[i] != expected.AntiCode[i])
            return fail("AntiCode", i, actual.AntiCode[i], expected.AntiCode[i]);
    }
    for (int c = 0; c < 225; ++c) {
        const int y = c / 15;
        const int x = c % 15;
        if (actual.BState[y][x] != expected.BState[y][x])
            return fail("BState", c, actual.BState[y][x], expected.BState[y][x]);
        if (actual.RState[y][x] != expected.RState[y][x])
            return fail("RState", c, actual.RState[y][x], expected.RState[y][x]);
        if (actual.BGS[y][x] != expected.BGS[y][x])
            return fail("BGS", c, actual.BGS[y][x], expected.BGS[y][x]);
        if (actual.RGS[y][x] != expected.RGS[y][x])
            return fail("RGS", c, actual.RGS[y][x], expected.RGS[y][x]);
    }
    if (actual.BGSMax != expected.BGSMax) return fail("BGSMax", 0, actual.BGSMax, expected.BGSMax);
    if (actual.RGSMax != expected.RGSMax) return fail("RGSMax", 0, actual.RGSMax, expected.RGSMax);
    if (expected.BGSMax > 0 &&
        (actual.BGSMaxX != expected.BGSMaxX || actual.BGSMaxY != expected.BGSMaxY))
        return fail("BGSMax point", 0, actual.BGSMaxX * 100 + actual.BGSMaxY,
                    expected.BGSMaxX * 100 + expected.BGSMaxY);
    if (expected.RGSMax > 0 &&
        (actual.RGSMaxX != expected.RGSMaxX || actual.RGSMaxY != expected.RGSMaxY))
        return fail("RGSMax point", 0, actual.RGSMaxX * 100 + actual.RGSMaxY,
                    expected.RGSMaxX * 100 + expected.RGSMaxY);
    return testing::AssertionSuccess();
}

}  // namespace layertest
