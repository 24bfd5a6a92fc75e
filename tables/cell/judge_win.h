// Win tests on two best verdicts: does the side to move win by force? Read by
// every attacking and open-three step of the threat searches, the
// counter-four checks, the life tests and the move choice.
#pragma once

namespace judge {

// Entry of a win table for the side to move, from its best verdict `own`
// and the opponent's `opponent` (GS values 0..15): own - 11 when it wins,
// else 0. A five (15) wins against anything; an open four or a four with a
// three (14, 13) unless the opponent can make five; two open threes (12)
// unless the opponent has 13 or more. An opponent's lone four (11) stops
// nothing: the searches test the win against it themselves.
// Examples: (15, 15) -> 4, (14, 15) -> 0, (13, 14) -> 2, (12, 13) -> 0.
int WinEntry(int own, int opponent);

// BWin and RWin, both indexed [RGSMax][BGSMax].
void FillWinTables();

}  // namespace judge
