// The stage table of the move choice: from the two best verdicts of the game
// position and the two threat searches' results, the stage that produces
// white's reply. Read by the move choice alone.
#pragma once

namespace judge {

// Stage JU for black's best verdict r, white's b and the proven wins of
// black (rf) and white (bf). A five, or white's open four, is decided before
// the table, so r = 15 and b = 14 or 15 read 0. Otherwise: 8 white's proven
// win, 7 the defence against black's proven win, 9 both; with neither, 3
// (defensive look-ahead) when black holds two threes or better (12..14),
// else 0 (life or series choice). Found flags other than 0 and 1 read 0.
// Examples: (12, 0, 0, 0) -> 3, (11, 13, 0, 0) -> 0, (10, 5, 1, 0) -> 7.
int StageEntry(int r, int b, int rf, int bf);

// JUTable, indexed [RGSMax][BGSMax][RFound][BFound].
void FillStageTable();

}  // namespace judge
