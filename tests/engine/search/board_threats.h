// An independent judge of forced wins by fours, for tests: it reads only a
// board of stones (no tables, no ratings) and plays fours and blocks out by
// brute force. A four is a stone after which its side has a point that
// completes five or more in a row; an open three is a stone from which one
// more stone of the side makes two such points on the same line.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

namespace searchtest {

using Stones = std::array<std::array<int, 15>, 15>;  // [y][x]: 0 empty, 1 black, 2 white

struct At {
    int x;
    int y;
    bool operator==(const At&) const = default;
};

constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

inline bool OnBoard(int x, int y) { return x >= 0 && x < 15 && y >= 0 && y < 15; }

// Stones of colour c in a row through (x, y) along step d, counting (x, y).
inline int RunThrough(const Stones& b, int x, int y, int d, int c) {
    int run = 1;
    for (int s = -1; s <= 1; s += 2) {
        int nx = x + s * kSteps[d][0];
        int ny = y + s * kSteps[d][1];
        while (OnBoard(nx, ny) && b[ny][nx] == c) {
            ++run;
            nx += s * kSteps[d][0];
            ny += s * kSteps[d][1];
        }
    }
    return run;
}

inline bool CompletesFive(const Stones& b, int x, int y, int c) {
    if (b[y][x] != 0) return false;
    for (int d = 0; d < 4; ++d) {
        if (RunThrough(b, x, y, d, c) >= 5) return true;
    }
    return false;
}

// The points where c completes five, along one line through (x, y) when
// d >= 0 (within four points of it), else anywhere.
inline std::vector<At> FivePoints(const Stones& b, int c, int x = 0, int y = 0, int d = -1) {
    std::vector<At> points;
    if (d < 0) {
        for (int py = 0; py < 15; ++py) {
            for (int px = 0; px < 15; ++px) {
                if (CompletesFive(b, px, py, c)) points.push_back({px, py});
            }
        }
        return points;
    }
    for (int s = -4; s <= 4; ++s) {
        const int px = x + s * kSteps[d][0];
        const int py = y + s * kSteps[d][1];
        if (OnBoard(px, py) && b[py][px] == 0 && RunThrough(b, px, py, d, c) >= 5) {
            points.push_back({px, py});
        }
    }
    return points;
}

// c's stone at the empty point (x, y) makes an open three on line d: one
// more stone of c on that line gives two five points on it.
inline bool MakesOpenThree(Stones b, int x, int y, int d, int c) {
    b[y][x] = c;
    if (!FivePoints(b, c, x, y, d).empty()) return false;  // already a four
    for (int s = -4; s <= 4; ++s) {
        const int px = x + s * kSteps[d][0];
        const int py = y + s * kSteps[d][1];
        if (!OnBoard(px, py) || b[py][px] != 0) continue;
        b[py][px] = c;
        const bool open = FivePoints(b, c, x, y, d).size() >= 2;
        b[py][px] = 0;
        if (open) return true;
    }
    return false;
}

struct FourJudge {
    int attacker;          // 1 black, 2 white
    bool doubleThreeEnds;  // a move of two open threes ends the sequence as a win
    long nodes = 0;
    long nodeCap = 200000;

    int Foe() const { return 3 - attacker; }

    // The attacker, to move on b, forces five with at most `fours` fours.
    bool Wins(Stones& b, int fours) {
        if (++nodes > nodeCap) return false;
        if (!FivePoints(b, attacker).empty()) return true;
        const std::vector<At> foeFives = FivePoints(b, Foe());
        if (foeFives.size() >= 2) return false;
        if (foeFives.empty() && doubleThreeEnds && HasDoubleThree(b)) return true;
        if (fours == 0) return false;
        // Facing a four, the attacker's move must block it.
        if (!foeFives.empty()) return WinsWithFour(b, foeFives[0], fours);
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (b[y][x] == 0 && WinsWithFour(b, {x, y}, fours)) return true;
            }
        }
        return false;
    }

    // The attacker's stone at p, when it is a four: the block, and the rest.
    // The defender has no five point of its own but possibly p.
    bool WinsWithFour(Stones& b, At p, int fours) {
        b[p.y][p.x] = attacker;
        std::vector<At> fives;
        for (int d = 0; d < 4; ++d) {
            for (const At f : FivePoints(b, attacker, p.x, p.y, d)) {
                if (std::find(fives.begin(), fives.end(), f) == fives.end()) fives.push_back(f);
            }
        }
        bool won = false;
        if (fives.size() >= 2) {
            won = true;
        } else if (fives.size() == 1) {
            const At block = fives[0];
            b[block.y][block.x] = Foe();
            won = Wins(b, fours - 1);
            b[block.y][block.x] = 0;
        }
        b[p.y][p.x] = 0;
        return won;
    }

    // An own stone within two points on one of the lines through (x, y).
    bool NearOwn(const Stones& b, int x, int y) const {
        for (const auto& step : kSteps) {
            for (int s = -2; s <= 2; ++s) {
                const int px = x + s * step[0];
                const int py = y + s * step[1];
                if (s != 0 && OnBoard(px, py) && b[py][px] == attacker) return true;
            }
        }
        return false;
    }

    bool HasDoubleThree(Stones& b) const {
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (b[y][x] != 0 || !NearOwn(b, x, y)) continue;
                int threes = 0;
                for (int d = 0; d < 4; ++d) threes += MakesOpenThree(b, x, y, d, attacker);
                if (threes >= 2) return true;
            }
        }
        return false;
    }
};

}  // namespace searchtest
