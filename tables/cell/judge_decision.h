// The defender's decision when the attacker holds two or three base points
// (points of GS 12 or more) at once: which base point to answer and how.
// Read by the defensive look-ahead, its plies and the escape tests.
#pragma once

namespace judge {

// Decision word: action in bits 8 and up (1 occupy base point k itself,
// 2 play k's best defence point), k in bits 4..7, priority in bits 0..3
// (1 a point common to every defence list goes first, 2 the table's answer
// goes first).
constexpr int kOccupyBase = 1;
constexpr int kBestDefence = 2;
constexpr int Decision(int action, int base, int priority) {
    return action << 8 | base << 4 | priority;
}

// Two base points, base point 0 the one of higher or equal grade: grades gs
// (12..15) and summaries s (0..6, the best verdict among each base point's
// defence points). Strong summaries (2, 4, 6; 6 ranks highest) win the
// defender's first answer; else an own-stone counter-four (5) sends the
// defender to occupy the other base point; else the better of 3 > 1 leads
// with priority 1. Summaries 1 and 2 count as 0 beside a base point of 13 or
// 14, whose four leaves no time for them.
// Examples: (12, 6; 12, 4) -> 0x212, (12, 2; 13, 0) -> 0, (12, 0; 12, 5) -> 0x111.
int DecisionPair(int gs1, int s1, int gs0, int s0);

// Three base points, gs2 <= gs1 <= gs0 <= 14: answered by the best defence
// point of one base point when some base point holds a strong summary while
// the other two alone would be decided strongly too (DecisionPair 0x2?2).
// Which base point goes first depends on the three summaries alone.
// Examples: (12, 0; 12, 4; 12, 6) -> 0x212, (12, 2; 12, 0; 12, 6) -> 0x222,
// (12, 4; 12, 0; 12, 0) -> 0.
int DecisionTriple(int gs2, int s2, int gs1, int s1, int gs0, int s0);

// VVTable2 and VVTable3.
void FillDecisionTables();

}  // namespace judge
