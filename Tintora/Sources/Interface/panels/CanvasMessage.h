// What the canvas understands. The easel passes most of these on to it; the panels and tools of its tray send them too.
#pragma once

namespace Tintora {

enum class CanvasMessage {
    kStopPlaying = 244,
    kInsertObject = 5570,  // A copy of the RPageObject* in the parameter, at the point in the data word, if any.
    kNewPage = 6603,       // The parameter is the page's number.
    kStopMedia = 6606,
    kObjectMode = 6607,  // The short parameter says whether an object is being edited.
    kPlaySelected = 6608,
    kPlayAll = 6609,
    kSetPage = 6610,  // The parameter is an RPage*.
    kNextPage = 6611,
    kPreviousPage = 6612,
    kImportCommand = 6613,      // Goes round the open panel, which may hold it back, as kRunImportCommand.
    kObjectModeChanged = 6614,  // From the canvas. The parameter says whether a new object is being placed.
    kExport = 6615,
    kExportPage = 6616,
    kExportToMovieEditor = 6617,
    kExportToPlayer = 6618,
    kRefreshCursor = 6619,
    kSetCursor = 6620,  // The short parameter is a CursorID.
    kRemoveCursor = 6621,
    kAttachHotSpot = 6622,  // The parameter is a new RHotSpotItem*, which the canvas takes over.
    kSpeakSelectedText = 6630,
    kEditABCText = 6633,
    kABCTextAnswered = 6634,
    kPickBackgroundColor = 6635,
    kDropClip = 6645,
    kFlatten = 6652,
    kFlattenAnswered = 6653,
    kPlayPageSounds = 6654,
    kStopPageSounds = 6655,
    kReadAloud = 6656,
    kStopReadAloud = 6657,
    kSaveAsTemplate = 6660,
    kRunImportCommand = 6661,  // The short parameter is the menu command.
};

}  // namespace Tintora
