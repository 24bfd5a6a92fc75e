// The game-record file: after each of black's stones, the game so far as a
// byte count and one record (black X, black Y, white X, white Y) per black
// stone, little-endian 32-bit; the last white pair is the reply still to
// come, 0, 0. The program only writes it, whole, through a rename.
#pragma once

#include <cstdint>
#include <string>

struct GameRecord {
    std::int32_t BlackX;
    std::int32_t BlackY;
    std::int32_t WhiteX;
    std::int32_t WhiteY;
};

inline constexpr int kRecordBufferSize = 250;

// Fills buffer from the move lists, one record per black stone (never more
// than the lists hold); returns the number of records.
int AssembleGameRecords(GameRecord (&buffer)[kRecordBufferSize]);

class GameRecordFile {
public:
    // Replaces the file by the game so far, assembled in buffer. Any failure
    // (no home, no room, no access) leaves the previous file and is not reported.
    void Rewrite(GameRecord (&buffer)[kRecordBufferSize]);
};

// RVX.txt in the record directory: $XDG_STATE_HOME/nalo when that is an
// absolute path, else ~/.local/state/nalo; empty when there is no home.
std::string RecordFilePath();

// Points the file into another directory (tests); an empty one restores
// the default. Returns the previous setting.
std::string SetRecordDirectory(std::string directory);
