// What the scenarios of printing and export have in common.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics/Image.h"
#include "tests/scenario/easel/EaselSteps.h"

namespace test {

// Each page of a PDF as pdftoppm renders it, one pixel to a point.
std::vector<platform::Image> RenderPdf(const std::filesystem::path& pdf);
// The output of pdfinfo.
std::string PdfInfo(const std::filesystem::path& pdf);
// A mark in the top left corner of the picture and another in its bottom right corner.
void DrawTwoMarks();

}  // namespace test
