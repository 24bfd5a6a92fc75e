// CImage: everything the main window draws. The board half lays the board
// out and paints board and panel; the stone half places and redraws stones.
// Each operation opens its own client context of the window it is given.
#pragma once

class CDialogEx;

class CImage {
public:
    // Computes UIGeometry from the screen and creates the pens, brush and fonts.
    static void InitDrawObjects();
    // Board, grid, star points, labels, the panel's top and the title. On a
    // display below 32 bits per pixel it shows the warning and ends the dialog.
    static void DrawChessBoard(CDialogEx* window);
    // The notice of the restriction on black's second stone.
    static void ShowRestrictRule(CDialogEx* window);

    // Places the stone of the side to move at the point under pixel (x, y),
    // marked as the last move, takes the mark off the other side's last stone
    // and beeps. 0 when the point is occupied (outside the demonstration
    // mode) and nothing happened, else 1.
    static int PlaceSun(CDialogEx* window, int x, int y);
    // Every stone, plain, and the mark on the last one while the game goes on.
    static void RedrawSuns(CDialogEx* window);
};
