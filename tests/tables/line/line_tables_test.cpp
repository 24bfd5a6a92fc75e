/*
 * Checks the white (BGS, own code 2) and black (RGS, own code 1) line tables of 5 to 11 points,
 * each in a full and a threat-only form, after the suite set-up has constructed every table object
 * once. AllTables and TableOf reach the arrays through linerule::LineTablesOf, and Windows lists
 * the keys without code 3, cached per length. The tests cover counts, zero entries for code-3
 * keys, colour and mirror symmetry, how threat-only entries follow full ones, which grades may
 * appear, end stones, and reading 12- to 15-point lines through two 11-point windows, plus
 * hand-checked rows and census figures.
 */
#include "tables/line/line_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tables/line/line_rule.h"
#include "tables/line/line_table_objects.h"

namespace {

using linerule::FiveMarker;

// Own codes as stored in a key: white is 2 and black is 1, and the opponent of own is 3 - own.
constexpr int kWhite = 2;
constexpr int kBlack = 1;

// One table under test: its name prefix, its side, its length, whether it is the threat-only form,
// and its entry array.
struct Table {
    const char* name;
    int own;
    int n;
    bool threatOnly;
    const std::uint64_t* entries;
};

// Two sides times lengths 5 to 11 times two forms gives 28 tables, with each length's full table
// listed before its threat-only one.
std::vector<Table> AllTables() {
    std::vector<Table> tables;
    for (int own : {kWhite, kBlack}) {
        for (int n = 5; n <= 11; ++n) {
            const auto pair = linerule::LineTablesOf(own, n);
            tables.push_back({own == kWhite ? "BGS" : "RGS", own, n, false, pair.full});
            tables.push_back({own == kWhite ? "BGSA" : "RGSA", own, n, true, pair.threatOnly});
        }
    }
    return tables;
}

const std::uint64_t* TableOf(int own, int n, bool threatOnly) {
    const auto pair = linerule::LineTablesOf(own, n);
    return threatOnly ? pair.threatOnly : pair.full;
}

// Every key of n points whose points hold 0, 1 or 2.
const std::vector<std::uint32_t>& Windows(int n) {
    // There is one cached list per length, indexed by n, so n must stay below 14. On the first
    // request, each point i appends copies of all earlier keys with code 1 and then code 2 there,
    // giving 3^n keys in no sorted order (177147 for n = 11).
    static std::array<std::vector<std::uint32_t>, 14> cache;
    auto& keys = cache[n];
    // A built list always starts with key 0, so an empty vector means the list has not been built
    // yet.
    if (keys.empty()) {
        keys.push_back(0);
        for (int i = 0; i < n; ++i) {
            const std::size_t before = keys.size();
            for (std::uint32_t code = 1; code <= 2; ++code) {
                for (std::size_t j = 0; j < before; ++j)
                    keys.push_back(keys[j] | (code << (2 * i)));
            }
        }
    }
    return keys;
}

std::uint32_t Exchanged(std::uint32_t key) {
    // Swaps the two bits of every point, turning code 1 into 2 and 2 into 1 while 0 and 3 stay
    // put; key 6 (point 0 white, point 1 black) becomes 9.
    return ((key & 0x55555555u) << 1) | ((key >> 1) & 0x55555555u);
}

std::uint32_t MirroredKey(std::uint32_t key, int n) {
    std::uint32_t out = 0;
    for (int i = 0; i < n; ++i) out |= ((key >> (2 * i)) & 3u) << (2 * (n - 1 - i));
    return out;
}

std::uint64_t MirroredEntry(std::uint64_t entry, int n) {
    // The five marker is not a grade pattern, so it mirrors to itself.
    if (entry == FiveMarker) return entry;
    std::uint64_t out = 0;
    for (int i = 0; i < n; ++i) out |= ((entry >> (4 * i)) & 0xF) << (4 * (n - 1 - i));
    return out;
}

int Nibble(std::uint64_t entry, int i) { return static_cast<int>((entry >> (4 * i)) & 0xF); }

int Point(std::uint32_t key, int i) { return static_cast<int>((key >> (2 * i)) & 3u); }

class LineTables : public ::testing::Test {
protected:
    // Runs once before the suite's first test; each object is a local, so the tests read the
    // global arrays their constructors fill.
    static void SetUpTestSuite() {
        CBGSA11 bgsa11;
        CBGS11 bgs11;
        CBGS10 bgs10;
        CBGS9 bgs9;
        CBGS8 bgs8;
        CBGS7 bgs7;
        CBGS6 bgs6;
        CBGS5 bgs5;
        CRGSA11 rgsa11;
        CRGS11 rgs11;
        CRGS10 rgs10;
        CRGS9 rgs9;
        CRGS8 rgs8;
        CRGS7 rgs7;
        CRGS6 rgs6;
        CRGS5 rgs5;
    }
};

TEST_F(LineTables, EntryAndFiveCounts) {
    struct Count {
        int n;
        std::size_t full, threatOnly, fives;
    };
    // Counts are indexed by n - 5 and shared by both sides; the five counts hold for both the full
    // and the threat-only form.
    const Count counts[] = {
        {5, 31, 16, 1},           {6, 126, 76, 5},      {7, 473, 300, 21},
        {8, 1704, 1108, 81},      {9, 5967, 3940, 297}, {10, 20466, 13656, 1053},
        {11, 68132, 46196, 3643},
    };
    for (const Table& t : AllTables()) {
        std::size_t nonZero = 0, fives = 0;
        for (std::size_t key = 0; key < LineSlots(t.n); ++key) {
            nonZero += t.entries[key] != 0;
            fives += t.entries[key] == FiveMarker;
        }
        const Count& want = counts[t.n - 5];
        EXPECT_EQ(nonZero, t.threatOnly ? want.threatOnly : want.full) << t.name << t.n;
        EXPECT_EQ(fives, want.fives) << t.name << t.n;
    }
}

TEST_F(LineTables, KeysHoldingCodeThreeReadZero) {
    for (const Table& t : AllTables()) {
        std::size_t written = 0;
        for (std::uint32_t key = 0; key < LineSlots(t.n); ++key) {
            // A nonzero key & (key >> 1) under the 0x55555555 mask means some point holds 3, and
            // any such key must read 0.
            if ((key & (key >> 1) & 0x55555555u) != 0 && t.entries[key] != 0) ++written;
        }
        EXPECT_EQ(written, 0u) << t.name << t.n;
    }
}

// The window of n own stones, including the last slot of a white table.
TEST_F(LineTables, WindowOfOwnStonesIsAFive) {
    for (int n = 5; n <= 11; ++n) {
        // The expression gives code 2 on every point, the 1010... pattern; halving it shifts each
        // 2 down to a 1, giving the all-black key, as 0b1010 becomes 0b0101.
        const std::uint32_t allWhite = static_cast<std::uint32_t>(2 * (LineSlots(n) - 1) / 3);
        for (bool threatOnly : {false, true}) {
            EXPECT_EQ(TableOf(kWhite, n, threatOnly)[allWhite], FiveMarker) << n;
            EXPECT_EQ(TableOf(kBlack, n, threatOnly)[allWhite / 2], FiveMarker) << n;
            // A full window of the opponent's stones grades nothing for this side.
            EXPECT_EQ(TableOf(kBlack, n, threatOnly)[allWhite], 0u) << n;
            EXPECT_EQ(TableOf(kWhite, n, threatOnly)[allWhite / 2], 0u) << n;
        }
    }
}

TEST_F(LineTables, SidesAreColourTwins) {
    for (int n = 5; n <= 11; ++n) {
        for (bool threatOnly : {false, true}) {
            const std::uint64_t* white = TableOf(kWhite, n, threatOnly);
            const std::uint64_t* black = TableOf(kBlack, n, threatOnly);
            std::size_t differ = 0;
            // A black window must read the same as the white table at the key with the colours
            // swapped.
            for (std::uint32_t key : Windows(n)) differ += black[key] != white[Exchanged(key)];
            EXPECT_EQ(differ, 0u) << n << (threatOnly ? " threat-only" : " full");
        }
    }
}

TEST_F(LineTables, MirroredWindowHasMirroredEntry) {
    for (const Table& t : AllTables()) {
        std::size_t differ = 0;
        for (std::uint32_t key : Windows(t.n)) {
            // Point i moves to n-1-i in both the key and the entry, and fives stay the marker on
            // both sides.
            differ += t.entries[MirroredKey(key, t.n)] != MirroredEntry(t.entries[key], t.n);
        }
        EXPECT_EQ(differ, 0u) << t.name << t.n;
    }
}

// Threat-only: a five stays, grades of 10 and more stay, lesser ones go.
TEST_F(LineTables, ThreatOnlyTableKeepsFoursAndThrees) {
    for (int own : {kWhite, kBlack}) {
        for (int n = 5; n <= 11; ++n) {
            const std::uint64_t* full = TableOf(own, n, false);
            const std::uint64_t* threats = TableOf(own, n, true);
            std::size_t differ = 0;
            for (std::uint32_t key : Windows(n)) {
                // A five must stay a five in the threat-only form.
                if (full[key] == FiveMarker) {
                    differ += threats[key] != FiveMarker;
                    continue;
                }
                std::uint64_t kept = 0;
                for (int i = 0; i < n; ++i) {
                    // Nibbles of 10 and above are copied unchanged and all others cleared, and the
                    // result must equal the threat-only entry.
                    if (Nibble(full[key], i) >= 10) kept |= full[key] & (0xFull << (4 * i));
                }
                differ += threats[key] != kept;
            }
            EXPECT_EQ(differ, 0u) << own << " " << n;
        }
    }
}

// Graded entries: nothing on occupied points, nothing beyond the window, and
// exactly the grades that the rule gives windows of that length: five points
// hold no open four (14 on the board, 10 one stone before), and six points
// never leave room for a 9.
TEST_F(LineTables, GradesStayOnEmptyPointsOfTheWindow) {
    const std::set<int> fullGrades5 = {0, 2, 7, 11, 15};
    const std::set<int> fullGrades6 = {0, 1, 2, 3, 5, 7, 10, 11, 14, 15};
    const std::set<int> fullGrades = {0, 1, 2, 3, 5, 7, 9, 10, 11, 14, 15};
    const std::set<int> threatGrades5 = {0, 11, 15};
    const std::set<int> threatGrades = {0, 10, 11, 14, 15};
    for (const Table& t : AllTables()) {
        std::size_t faults = 0;
        std::set<int> seen;
        // Five-point tables, and six-point tables in the full form, allow fewer grades than longer
        // ones.
        const auto& want = t.threatOnly ? (t.n == 5 ? threatGrades5 : threatGrades)
                                        : (t.n == 5   ? fullGrades5
                                           : t.n == 6 ? fullGrades6
                                                      : fullGrades);
        for (std::uint32_t key : Windows(t.n)) {
            const std::uint64_t e = t.entries[key];
            if (e == FiveMarker) continue;
            if ((e >> (4 * t.n)) != 0) ++faults;
            for (int i = 0; i < t.n; ++i) {
                if (Point(key, i) != 0 && Nibble(e, i) != 0) ++faults;
                // Every nibble joins seen, occupied ones as 0, so the set must equal the allowed
                // grades exactly, each appearing somewhere.
                seen.insert(Nibble(e, i));
            }
        }
        EXPECT_EQ(faults, 0u) << t.name << t.n;
        EXPECT_EQ(seen, want) << t.name << t.n;
    }
}

// An opponent stone on an end point bounds the rest like the window's end:
// the (n+1)-point entry is the n-point entry, moved up one point when the
// stone stands on point 0.
TEST_F(LineTables, OpponentStoneAtAnEndActsAsTheWindowEnd) {
    for (int own : {kWhite, kBlack}) {
        const std::uint32_t opponent = static_cast<std::uint32_t>(3 - own);
        for (bool threatOnly : {false, true}) {
            for (int n = 5; n <= 10; ++n) {
                const std::uint64_t* shorter = TableOf(own, n, threatOnly);
                const std::uint64_t* longer = TableOf(own, n + 1, threatOnly);
                std::size_t differ = 0;
                for (std::uint32_t key : Windows(n)) {
                    const std::uint64_t e = shorter[key];
                    const std::uint64_t moved = e == FiveMarker ? e : e << 4;
                    // Appending an opponent stone at point n must leave the entry unchanged.
                    differ += longer[key | (opponent << (2 * n))] != e;
                    // Putting the stone at point 0 shifts every point up one, so graded entries
                    // move one nibble up while the marker stays.
                    differ += longer[(key << 2) | opponent] != moved;
                }
                EXPECT_EQ(differ, 0u) << own << " " << n << (threatOnly ? " threat-only" : "");
            }
        }
    }
}

// Windows written point 0 first with o for the table's own stones and x for
// the opponent's; grades point 0 first as hex digits, or "five".
struct Row {
    const char* table;
    const char* window;
    const char* grades;
};

// The name picks the table: 'B' first means white, and 'A' in the fourth place means the
// threat-only form ("BGSA10" against "BGS10"). The window's length picks n, and any character
// other than o or x is empty.
std::uint64_t Lookup(const std::string& table, const std::string& window) {
    const int own = table[0] == 'B' ? kWhite : kBlack;
    const bool threatOnly = table[3] == 'A';
    std::uint32_t key = 0;
    for (std::size_t i = 0; i < window.size(); ++i) {
        const std::uint32_t code = window[i] == 'o'   ? static_cast<std::uint32_t>(own)
                                   : window[i] == 'x' ? static_cast<std::uint32_t>(3 - own)
                                                      : 0u;
        key |= code << (2 * i);
    }
    return TableOf(own, static_cast<int>(window.size()), threatOnly)[key];
}

// Digit i becomes nibble i, so "0202220000" gives 0x222020.
std::uint64_t Expected(const std::string& grades) {
    if (grades == "five") return FiveMarker;
    std::uint64_t entry = 0;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        entry |= std::stoull(grades.substr(i, 1), nullptr, 16) << (4 * i);
    }
    return entry;
}

// A line of 12 to 15 points is read through its first and its last 11
// points: points 0-5 from the first window, the last six points from the
// second, the larger of the two between. Threat grades reach four points to
// either side, so for the threat-only tables this reading is the rule's
// grading of the whole line, and a five shows in at least one window.
std::uint64_t ReadLongLine(const std::uint64_t* table, std::uint32_t line, int length) {
    // For length 13 the shift is 2: low covers points 0-10 through the 22-bit mask, and high
    // covers points 2-12 after the first two points are dropped.
    const int shift = length - 11;
    const std::uint64_t low = table[line & 0x3FFFFF];
    const std::uint64_t high = table[line >> (2 * shift)];
    // A five in either window decides the whole line.
    if (low == FiveMarker || high == FiveMarker) return FiveMarker;
    std::uint64_t grades = 0;
    for (int p = 0; p < length; ++p) {
        const int fromLow = p <= 10 ? Nibble(low, p) : 0;
        const int fromHigh = p >= shift ? Nibble(high, p - shift) : 0;
        // Points 0-5 come from low, the last six from high, and the middle from the larger of the
        // two; for length 12 no point takes the maximum, for 15 points 6-8 do.
        const int grade = p <= 5            ? fromLow
                          : p >= length - 6 ? fromHigh
                                            : std::max(fromLow, fromHigh);
        grades |= static_cast<std::uint64_t>(grade) << (4 * p);
    }
    return grades;
}

TEST_F(LineTables, ThreatOnlyWindowsReadLongerLinesExactly) {
    for (int own : {kWhite, kBlack}) {
        for (int length = 12; length <= 13; ++length) {
            std::size_t differ = 0;
            for (std::uint32_t line : Windows(length)) {
                // The rule's own grading of the whole line, reduced to its threat-only form, is
                // the reference for every 12- and 13-point window of play.
                const std::uint64_t whole =
                    linerule::ThreatOnlyEntry(linerule::MakeLineEntry(line, length, own));
                differ += ReadLongLine(TableOf(own, 11, true), line, length) != whole;
            }
            EXPECT_EQ(differ, 0u) << own << " " << length;
        }
    }
    // Longer lines, black stones only: in the 14-point line point 7 reads 11
    // from the first window (which takes point 11 for a white stone) and 14,
    // the line's grade, from the second.
    struct Line {
        int length;
        std::vector<int> blacks;
        const char* grades;
    };
    const Line lines[] = {
        {15, {9, 10, 11}, "0000000BE000EB0"}, {14, {8, 9, 10}, "000000BE000EB0"},
        {15, {0, 1, 2, 3, 4}, "five"},        {15, {10, 11, 12, 13, 14}, "five"},
        {15, {5, 6, 7, 8, 9}, "five"},
    };
    for (const Line& l : lines) {
        std::uint32_t line = 0;
        // Black has code 1, so each listed point gets code 1.
        for (int p : l.blacks) line |= std::uint32_t{kBlack} << (2 * p);
        EXPECT_EQ(ReadLongLine(RGSA11, line, l.length), Expected(l.grades)) << l.grades;
    }
}

TEST_F(LineTables, WindowsOfTenAndElevenPoints) {
    const Row rows[] = {
        // An opponent stone splits the window; short segments grade nothing.
        {"BGS10", "x.o...x...", "0202220000"},
        {"BGS10", "....x.....", "0000000000"},
        {"BGS10", "..o.oo....", "3B0E00BA30"},
        {"BGS10", "oo.ooo....", "00F000EB30"},
        {"BGS10", "ooooxoooo.", "000000000F"},
        {"BGSA10", "...o.o....", "00A0A0A000"},
        {"BGSA10", "ooooo.....", "five"},
        {"RGS10", ".o........", "0055521110"},
        {"RGS10", ".ooo....oo", "B000EB5500"},
        {"RGS10", "o.o.o.o.o.", "0B0B0B0B03"},
        {"RGSA10", ".oo.......", "000AA00000"},
        {"RGSA10", "oooo.oooox", "0000F00000"},
        {"BGS11", "....o......", "05790975100"},
        {"BGS11", ".........ox", "01122222200"},
        {"BGS11", ".....x...o.", "00000022202"},
        // Only fresh follow-ups count: 6 and 8 were strong before.
        {"BGS11", ".......o.o.", "011135A0A03"},
        {"BGS11", "...o...o...", "05709990750"},
        {"BGS11", "ooo.ooo....", "000F000EB30"},
        {"BGS11", "ooooox..oo.", "five"},
        {"BGSA11", "oo.........", "00000000000"},
        {"BGSA11", "o.oooo....o", "0F0000FB000"},
        {"BGSA11", "..o.ooo....", "0B0F000EB00"},
        {"BGSA11", "xo.o.ox....", "00B0B000000"},
        {"BGSA11", "o.o.o.o.o.o", "0B0B0B0B0B0"},
        {"RGS11", "...o.x.o.o.", "22202070707"},
        {"RGS11", ".o.......o.", "00555055500"},
        {"RGS11", "o......o..x", "01115770500"},
        {"RGS11", ".o..o......", "30AA0755100"},
        {"RGS11", "..x..ooo.x.", "000BE000B00"},
        {"RGS11", "oooo.oooo..", "0000F0000FB"},
        {"RGSA11", ".......oo.o", "00000AB00B0"},
        {"RGSA11", "o.ooo..o...", "0F000EB0000"},
        {"RGSA11", "....o...o.o", "00000000000"},
        {"RGSA11", "xxxxx.oo...", "00000000AA0"},
        {"RGSA11", "ooooox.ooo.", "five"},
    };
    // Each row's table name, window and hex grades become one array lookup and one expected entry.
    for (const Row& row : rows) {
        EXPECT_EQ(Lookup(row.table, row.window), Expected(row.grades))
            << row.table << " " << row.window;
    }
}

TEST_F(LineTables, WhiteElevenPointGradeCensus) {
    std::map<int, std::size_t> byGrade;
    std::size_t sum = 0;
    for (std::uint32_t key : Windows(11)) {
        const std::uint64_t e = BGS11[key];
        // Empty entries and fives carry no grades to count.
        if (e == 0 || e == FiveMarker) continue;
        for (int i = 0; i < 11; ++i) {
            sum += static_cast<std::size_t>(Nibble(e, i));
            // Only empty points enter the per-grade counts, while sum adds every nibble.
            if (Point(key, i) == 0) ++byGrade[Nibble(e, i)];
        }
    }
    const std::map<int, std::size_t> want = {
        {0, 83238}, {1, 2985},   {2, 22777},  {3, 21516}, {5, 9360},   {7, 43184},
        {9, 3762},  {10, 13110}, {11, 58642}, {14, 5824}, {15, 16748},
    };
    EXPECT_EQ(byGrade, want);
    EXPECT_EQ(sum, 1604951u);
}

TEST_F(LineTables, BlackTenPointEntriesByHighestGrade) {
    std::map<int, std::size_t> byHighest;
    for (std::uint32_t key : Windows(10)) {
        const std::uint64_t e = RGS10[key];
        if (e == 0 || e == FiveMarker) continue;
        int highest = 0;
        // The largest nibble of each graded entry is tallied.
        for (int i = 0; i < 10; ++i) highest = std::max(highest, Nibble(e, i));
        ++byHighest[highest];
    }
    const std::map<int, std::size_t> want = {
        {1, 105},   {2, 1705},  {5, 461},   {7, 4026},  {9, 513},
        {10, 1293}, {11, 5803}, {14, 1194}, {15, 4313},
    };
    EXPECT_EQ(byHighest, want);
}

TEST_F(LineTables, BlackElevenPointThreatCensus) {
    std::map<int, std::size_t> byGradedPoints;
    std::set<std::uint64_t> values, fullValues;
    for (std::uint32_t key : Windows(11)) {
        const std::uint64_t e = RGSA11[key];
        // values collects the distinct nonzero threat-only entries, the five marker included, and
        // fullValues the distinct nonzero full entries.
        if (e != 0) values.insert(e);
        if (RGS11[key] != 0) fullValues.insert(RGS11[key]);
        if (e == 0 || e == FiveMarker) continue;
        int graded = 0;
        // Counts how many points of a graded threat-only entry are nonzero.
        for (int i = 0; i < 11; ++i) graded += Nibble(e, i) != 0;
        ++byGradedPoints[graded];
    }
    const std::map<int, std::size_t> want = {{1, 5673}, {2, 25322}, {3, 8457}, {4, 2869}, {5, 232}};
    EXPECT_EQ(byGradedPoints, want);
    EXPECT_EQ(values.size(), 1379u);
    EXPECT_EQ(fullValues.size(), 4298u);
}

}  // namespace
