/*
 * Builds the defender's decision tables for two and three base points held at once. DecisionPair
 * first turns each summary into its effective verdict, dropping three-only defences beside a four,
 * and then compares the two. DecisionTriple accepts a triple only when one base point is strong
 * and the pair of the other two also decides strongly; LeadBase then chooses which base point is
 * answered first. FillDecisionTables evaluates both functions over grades 12..15, stored at
 * indices 0..3, and summaries 0..6.
 */
#include "tables/cell/judge_decision.h"

#include "tables/cell/judge.h"

std::int32_t VVTable2[4][7][4][7];
std::int32_t VVTable3[4][7][4][7][4][7];

namespace judge {

namespace {

bool IsStrong(int verdict) { return verdict == 2 || verdict == 4 || verdict == 6; }

// Strong verdicts rank by value, every other one below them.
int Rank(int verdict) { return IsStrong(verdict) ? verdict : 0; }

bool HoldsFour(int gs) { return gs == 13 || gs == 14; }

// A defence that only meets a three (1, 2) is too slow beside a four.
int Effective(int verdict, bool besideFour) {
    return besideFour && (verdict == 1 || verdict == 2) ? 0 : verdict;
}

// The mask 0xF0F keeps the action and priority and ignores the base point, so any 0x2?2 passes.
bool AnswersStrongly(int decision) { return (decision & 0xF0F) == Decision(kBestDefence, 0, 2); }

// The base point answered first among three, from the verdicts as they are.
int LeadBase(const int s[3]) {
    int strong[3];
    int count = 0;
    for (int k = 0; k < 3; ++k) {
        if (IsStrong(s[k])) strong[count++] = k;
    }
    // Each verdict maps to an index by v / 2 - 1, so 2, 4 and 6 give 0, 1 and 2; for example s =
    // {6, 4, 2} reads kLead[0][1][2] = 1, the base point holding the 4.
    if (count == 3) {
        // [S2][S1][S0], verdicts 2, 4, 6 at 0, 1, 2.
        static constexpr int kLead[3][3][3] = {
            {{0, 0, 0}, {1, 0, 1}, {0, 0, 0}},
            {{0, 0, 2}, {1, 0, 1}, {2, 0, 2}},
            {{2, 0, 0}, {1, 0, 0}, {1, 0, 0}},
        };
        return kLead[s[2] / 2 - 1][s[1] / 2 - 1][s[0] / 2 - 1];
    }
    if (count < 2) return 0;  // no base point qualifies then
    const int a = strong[0];
    const int b = strong[1];
    // A 4 leads over any other strong verdict; for example s = {2, 0, 4} returns 2.
    if ((s[a] == 4) != (s[b] == 4)) return s[a] == 4 ? a : b;
    // Here one verdict is 2 and the other 6. When they sit at 0 and 2, base point 2 leads,
    // otherwise the lower index does: for example s = {6, 0, 2} gives 2 and s = {2, 6, 0} gives 0.
    if (s[a] != s[b]) return a == 0 && b == 2 ? b : a;  // a 2 beside a 6
    return a;
}

}  // namespace

int DecisionPair(int gs1, int s1, int gs0, int s0) {
    // Base point 0 must have the higher or equal grade, and a five at base point 0 gives no table
    // decision.
    if (gs1 > gs0 || gs0 >= 15) return 0;
    // Each summary is weighed against the other base point's four, because that four decides
    // whether a three-only defence still has time.
    const int e0 = Effective(s0, HoldsFour(gs1));
    const int e1 = Effective(s1, HoldsFour(gs0));
    if (IsStrong(e0) || IsStrong(e1)) {
        // On equal ranks base point 0 goes first.
        return Decision(kBestDefence, Rank(e1) > Rank(e0) ? 1 : 0, 2);
    }
    // When both are 5, this test comes first, so the defender occupies base point 0.
    if (e1 == 5) return Decision(kOccupyBase, 0, 1);
    if (e0 == 5) return Decision(kOccupyBase, 1, 1);
    // Left: 0, 1 and 3, ranked by value.
    if (e0 == 0 && e1 == 0) return 0;
    // Example: (12, 3; 12, 1) gives e0 = 1 and e1 = 3, hence Decision(2, 1, 1) = 0x211; equal
    // values go to base point 0.
    return Decision(kBestDefence, e1 > e0 ? 1 : 0, 1);
}

int DecisionTriple(int gs2, int s2, int gs1, int s1, int gs0, int s0) {
    // The order gs2 <= gs1 <= gs0 keeps index hi below lo in grade, so each pair call meets
    // DecisionPair's precondition.
    if (gs2 < 12 || gs2 > gs1 || gs1 > gs0 || gs0 > 14) return 0;
    const int gs[3] = {gs0, gs1, gs2};
    const int s[3] = {s0, s1, s2};
    bool qualifies = false;
    for (int k = 0; k < 3 && !qualifies; ++k) {
        // k = 0 pairs 1 and 2, k = 1 pairs 0 and 2, and k = 2 pairs 0 and 1.
        const int lo = k == 0 ? 1 : 0;  // the other two, lo < hi
        const int hi = k == 2 ? 1 : 2;
        const bool besideFour = HoldsFour(gs[lo]) || HoldsFour(gs[hi]);
        qualifies = IsStrong(Effective(s[k], besideFour)) &&
                    AnswersStrongly(DecisionPair(gs[hi], s[hi], gs[lo], s[lo]));
    }
    // LeadBase reads the raw summaries, not the effective ones. For example s = {0, 0, 4} fails:
    // the 4 is strong, but the pair 0, 0 decides 0.
    return qualifies ? Decision(kBestDefence, LeadBase(s), 2) : 0;
}

void FillDecisionTables() {
    for (int g1 = 0; g1 < 4; ++g1) {
        for (int s1 = 0; s1 < 7; ++s1) {
            for (int g0 = 0; g0 < 4; ++g0) {
                for (int s0 = 0; s0 < 7; ++s0) {
                    // Grade index g stands for GS g + 12.
                    if (const int vv = DecisionPair(g1 + 12, s1, g0 + 12, s0)) {
                        VVTable2[g1][s1][g0][s0] = vv;
                    }
                }
            }
        }
    }
    for (int g2 = 0; g2 < 4; ++g2) {
        for (int s2 = 0; s2 < 7; ++s2) {
            for (int g1 = 0; g1 < 4; ++g1) {
                for (int s1 = 0; s1 < 7; ++s1) {
                    for (int g0 = 0; g0 < 4; ++g0) {
                        for (int s0 = 0; s0 < 7; ++s0) {
                            // Triples with gs0 = 15 are rejected, so those slots stay 0.
                            const int vv = DecisionTriple(g2 + 12, s2, g1 + 12, s1, g0 + 12, s0);
                            if (vv) VVTable3[g2][s2][g1][s1][g0][s0] = vv;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace judge
