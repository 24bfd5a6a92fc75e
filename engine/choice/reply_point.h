// The reply words: every stage that chooses white's point writes it here as
// the pixel of EngineGeometry, which the window places like a click.
#pragma once

#include <cstdint>

// BestChessPosX/Y = the pixel of point (X, Y).
void SetReplyPoint(int X, int Y);
// The board point that BestChessPosX/Y name; false when they name none.
bool ReplyPoint(int& X, int& Y);
// How many replies have been written since the program started.
std::uint64_t ReplyWrites();
