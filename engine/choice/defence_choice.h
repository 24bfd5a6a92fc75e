// The defence against black's proven forced win: white's candidate points,
// group by group, each tried against black's threat sequences, and black's
// view of a series. These are the M0 ply's routines of the move choice
// (CM0Spy::GetDefencePos, GetSeriesPos and SeriesCost); the search owns the
// CM0Spy class itself, so they stand here as plain functions.
#pragma once

// Leaves white's answer in RWinX, RWinY: a point that stops black, else the
// best valued one, else black's first winning move.
void GetDefencePos();
// The best-scored candidates valued by their series and tried (group 8).
void GetSeriesPos();
// Values PosSeries from black's side into Value[0] and Gain[0].
void SeriesCost();
