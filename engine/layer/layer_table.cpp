// Storage of the layer records and the field-by-field record copy.
#include "engine/layer/layer_table.h"

#include <cstring>

LayerRecord LayerTable[64];
LayerRecord DPosL;
LayerRecord FVerifyL;

void CLayerTableDefine::CopyLayer(const LayerRecord* source, LayerRecord* destination) {
    destination->RGSMax = source->RGSMax;
    destination->BGSMax = source->BGSMax;
    destination->RGSMaxX = source->RGSMaxX;
    destination->RGSMaxY = source->RGSMaxY;
    destination->BGSMaxX = source->BGSMaxX;
    destination->BGSMaxY = source->BGSMaxY;
    std::memcpy(destination->BGS, source->BGS, sizeof source->BGS);
    std::memcpy(destination->RGS, source->RGS, sizeof source->RGS);
    std::memcpy(destination->BState, source->BState, sizeof source->BState);
    std::memcpy(destination->RState, source->RState, sizeof source->RState);
    std::memcpy(destination->RowCode, source->RowCode, sizeof source->RowCode);
    std::memcpy(destination->ColCode, source->ColCode, sizeof source->ColCode);
    // Entry 21 belongs to no line; the diagonal one carries the sides whose
    // verdicts lag their words.
    std::memcpy(destination->DiagCode, source->DiagCode, sizeof source->DiagCode);
    std::memcpy(destination->AntiCode, source->AntiCode, sizeof source->AntiCode);
}
