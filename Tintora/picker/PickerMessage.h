#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

// What RPicker::HandleMessage understands: its buttons, strips, dialogs and menu commands. The application's codes
// (AppMessage) and the strips' (DragStripMessage) come too.
enum class PickerMessage : FourCC {
    kQuit = 107,
    kUndoPressed = 260,
    kUndoHovered = 261,
    kEditTransition = 1340,  // The short parameter is a slot, or -1 for the selected one; so for the next two.
    kEditTiming = 1341,
    kEditSwitches = 1342,
    kAddPicture = 1343,
    kNewProject = 1365,
    kNewProjectWithoutAsking = 1367,
    kPrint = 1372,  // With short parameter 1, then quit.
    kPlay = 1370,
    kToggleStrip = 1371,
    kSave = 1373,
    kHelp = 1374,  // Help mode, until the next click or key.
    kRememberStripState = 1397,
    kTransitionDialogEnded = 1418,  // These five have the dialog as parameter.
    kTimingDialogEnded = 1420,
    kSwitchesDialogEnded = 1422,
    kWarningEnded = 1438,
    kColorDialogEnded = 1450,
    kCloseGaps = 1430,
    kLogInAnswered = 1437,
    kProjectIsFull = 1440,
    kCannotDeleteProject = 1441,
    kUndoCommand = 1447,  // The parameter is the PickerCommand*, for these two.
    kRedoCommand = 1448,
    kSyncStripOrder = 1455,
    // The controls are off while a dialog lies over the picker, and on again; the tray too with
    // short parameter 1.
    kDisableControls = 1456,
    kEnableControls = 1457,
    kDecorationPressed = 1458,  // The short parameter says which.
    kReloadProject = 1461,
    kPageSetup = 1520,
    kNewCommand = 6603,
    kSaveCommand = 6604,
    kOpenProject = 6605,
    kImportSlide = 6613,  // The short parameter is the kind of file, OpenCommand::kAddGraphic.
    kExport = 6615,
    kExportAgain = 6616,
    kExportToMovieEditor = 6617,
    kExportToPlayer = 6618,
    kCutSlide = 6623,
    kCopySlide = 6624,
    kPasteSlide = 6625,
    kPrintCommand = 6631,
    kPageSetupCommand = 6632,
    kBackgroundColor = 6635,
    kHelpCommand = 6641,
    kSaveAsCommand = 6646,
    kAddPictureCommand = 6649,
    kTrayRemovalEnded = 19603,  // The parameter is the RDeleter.
    kLoopToggled = "loop"_cc,   // The Loop key.
    kStarTimer = "TOut"_cc,
};

}  // namespace Tintora
