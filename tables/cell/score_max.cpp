#include "tables/cell/score_max.h"

std::int32_t ScoreMax[65536];

int CellVerdict(std::uint32_t word) {
    int best = 0;
    int threats = 0;  // lines holding an open three or better
    for (int d = 0; d < 4; ++d) {
        const int grade = static_cast<int>((word >> (4 * d)) & 0xF);
        // 12 and 13 are no line grade: such a word has no verdict.
        if (grade == 12 || grade == 13) return 0;
        if (grade > best) best = grade;
        if (grade >= 10) ++threats;
    }
    // A second threat lifts an open three to 12 and a four to 13; an open
    // four or a five already wins on its own and absorbs the rest.
    if (threats >= 2 && (best == 10 || best == 11)) return best + 2;
    return best;
}

CScoreMax::CScoreMax() {
    for (std::uint32_t w = 0; w < 65536; ++w) {
        const int gs = CellVerdict(w);
        if (gs != 0) ScoreMax[w] = gs;
    }
}
