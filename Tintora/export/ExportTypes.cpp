/*
 * Finds the file type that an export type writes by a linear search of a constant table; the
 * player and movie types are not in it and answer 0.
 */
#include "Tintora/export/ExportTypes.h"

#include <algorithm>
#include <utility>

namespace Tintora::ExportType {

FourCC GetExporterSubtype(FourCC exportType) {
    constexpr std::pair<FourCC, FourCC> kSubtypes[] = {
        {kPict, "PICT"_cc}, {kBmp, "BMPf"_cc}, {kGif, "GIFf"_cc},   {kJpeg, "JPEG"_cc}, {kPdf, "PDF "_cc},
        {kPng, "PNGf"_cc},  {kPsd, "PSD "_cc}, {kFlash, "SWFL"_cc}, {kTiff, "TIFF"_cc}, {kWave, "WAVE"_cc},
    };
    const auto* found = std::ranges::find(kSubtypes, exportType, &std::pair<FourCC, FourCC>::first);
    return found == std::end(kSubtypes) ? 0 : found->second;
}

}  // namespace Tintora::ExportType
