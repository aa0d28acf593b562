// What the scenarios of printing and export have in common.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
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
// Pictures, each painted all over in one colour, saved in `folder`, and an open project with them as its slides, in
// that order. Each lasts `interval` seconds; only the second has a transition before it, and none with
// `transition` false.
void OpenProjectOfColors(const std::filesystem::path& folder, std::span<const Pixel> colors, float interval = 1.5F,
                         bool transition = true);

// A Flash movie of one frame on a stage of the canvas's size, whose toon is a sprite: as FlashFile(10) at (100, 100),
// a red quarter that moves 5 pixels a frame over a blue square, at 12 frames a second.
Bytes ToonInASprite();

// Replaces `file`, which first holds "old", by the export that `start` begins, letting the n-th change of the disk fail
// for each n up to `changes`. A failure must tell of the full disk with the old file already back in its place, and
// leave it there; the folder never holds a half file. Each export that succeeds is handed to `succeeded`. Returns how
// many failed.
int ReplaceFailingEachChange(const std::filesystem::path& file, int changes, const std::function<void()>& start,
                             const std::function<void()>& succeeded);

}  // namespace test
