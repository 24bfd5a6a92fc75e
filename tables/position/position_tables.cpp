/*
 * Defines the global tables the header declares; as statics they start zero-filled.
 */
#include "tables/position/position_tables.h"

std::int32_t BFourJPos[262144];
std::int32_t RFourJPos[262144];
std::int32_t BThreeJPos[262144];
std::int32_t RThreeJPos[262144];

std::int32_t BLifeJPos[174592][5];
std::int32_t RLifeJPos[174592][5];

std::uint64_t JPosCells[225][5][13440];
