#pragma once

// The four-character types by which the export dialogs name what a page or project becomes.

#include "Gravix/BasicTypes.h"

namespace Tintora::ExportType {

inline constexpr FourCC kBmp = "BMPF"_cc;
inline constexpr FourCC kJpeg = "JPGF"_cc;
inline constexpr FourCC kPict = "PICF"_cc;
inline constexpr FourCC kTiff = "TIFF"_cc;
inline constexpr FourCC kPdf = "PDFx"_cc;
inline constexpr FourCC kGif = "GIFF"_cc;
inline constexpr FourCC kPng = "PNGF"_cc;
inline constexpr FourCC kPsd = "PSDF"_cc;
inline constexpr FourCC kWave = "WAVF"_cc;
inline constexpr FourCC kFlash = "SWFF"_cc;
inline constexpr FourCC kMacPlayer = "CNSP"_cc;
inline constexpr FourCC kWindowsPlayer = "CNSW"_cc;
inline constexpr FourCC kProjectMovie = "CMOV"_cc;
inline constexpr FourCC kPageMovie = "QTXF"_cc;

// The picture file type that an export type writes, or 0.
FourCC GetExporterSubtype(FourCC exportType);

}  // namespace Tintora::ExportType
