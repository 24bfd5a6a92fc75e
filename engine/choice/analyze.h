// CAnalyze: the computer's reply to a black stone. Inserts the stone into
// the master layer, announces a five, and otherwise chooses white's reply by
// fixed priorities, candidate scoring, the threat searches and the stages.
#pragma once

#include "engine/layer/sun.h"
#include "platform/dc.h"

class CAnalyze : public CSun {
public:
    // Lays out the board, starts a new game and creates the two fonts of the
    // side panel.
    CAnalyze();
    ~CAnalyze() override = default;

    // One call after black's stone (ThinkFlag 1) chooses the reply into
    // BestChessPosX/Y; one after white's (ThinkFlag 0) only inserts it.
    // 0 when the stone made five (the game is over), else 1.
    static int GetBestChessPos(CDC* dc);

    // Scores the empty points, files them into VRecord by score gap, sets
    // the search bounds of the turn and runs the life scans.
    static int PrepareForV();
    // Life points of white and of black on SL, each tried by its life test.
    static int GetBLifePos();
    static int GetRLifePos();

    // Tries white's double threats of SL against black's counter-fours and
    // threat sequences; 0 when one stands and was chosen, else 1.
    static int LookForRealMBWPos(CDC* dc);
    // Whether white's forced block at (X, Y), of grade 10 + h, wins instead;
    // 0 when chosen, else 1.
    static int ColerInvalid(int h, int X, int Y, CDC* dc);

    // Ends the game: blinks the winner's text for about two seconds.
    // w 1 black, 2 white; 0 after the message, 1 for any other w.
    static int ShowWinner(CDC* dc, int w);
    // Clears the mark strip of the panel and writes "KZT" when the reply is
    // an attacking point of white (grade 10 to 14).
    static void ShowMoveMark(CDC* dc);

    // White's best life point, or the best valued candidate.
    static int GetLifeOrSeriesPos();
};
