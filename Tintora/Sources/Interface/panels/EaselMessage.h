// What the easel understands, beside the messages that it passes on to the canvas and to the open panel. The panels in
// its tray, its hot spots and the menus send these, so they lie here, below the easel.
#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

enum class EaselMessage : FourCC {
    // Each opens a panel.
    kStickersPanel = 222,
    kToonsPanel = 223,
    kBackgroundsPanel = 224,
    kSoundsPanel = 225,
    kCutPanel = 227,
    kEraserPanel = 228,
    kTextPanel = 229,
    kWackyPanel = 230,
    kPencilPanel = 232,
    kPaintPanel = 233,
    kFillPanel = 234,
    kStampPanel = 236,
    kMixerPanel = 237,

    kShowTextures = 238,
    kHelp = 239,
    kPreviousPage = 240,
    kNextPage = 241,
    kPrint = 242,  // With short parameter 1, quits afterwards.
    kPlay = 243,
    kStopPlaying = 244,  // With short parameter 0, also redraws the canvas.
    kUndoPressed = 260,
    kUndoReleased = 261,
    kSmallKidsChanged = 263,
    kUserChanged = 265,
    kEraseAll = 266,
    kEraseEnded = 1333,
    kObjectsChanged = 280,

    // Asks whether to save. The parameter is one of the five below, or AppMessage::kGoToPicker: what is to follow.
    kAskToSave = 264,
    kNew = 245,
    kAboutToOpenTemplate = 246,
    kAboutToOpenPicture = 249,
    kQuitNow = 269,
    kAboutToLogOut = 279,
    // The replies to that question, and what they lead to.
    kOpenPictureReply = 251,
    kOpenTemplateReply = 256,
    kLogOutReply = 257,
    kQuitReply = 258,
    kNewReply = 259,
    kPickerReply = 262,
    kChooseTemplate = 247,
    kBlankPage = 248,
    kChoosePicture = 250,
    kNameReply = 1444,

    // With a non-zero extra argument there is no question but whether to save, and no cancelling.
    kQuitButton = 267,
    kQuit = 268,
    kGoToPicker = 270,
    kSave = 281,
    kSaveAs = 282,
    kNewButton = 285,

    // From the panels and the hot spots.
    kDisableColors = 290,
    kEnableColors = 291,
    kSetPanelActive = 292,
    kColorsReleased = 293,
    kSuspendPanel = 294,  // Short parameter -1 resumes.
    kColorsPressed = 295,
    kDisableTextures = 296,
    kEnableTextures = 297,
    kActivateTools = 298,
    kDeactivateTools = 299,
    kPopupClosed = 17650,
    kPopupOpened = 17651,
    kBlockColors = "TDCP"_cc,
    kUnblockColors = "TECP"_cc,
    kRestoreColors = "RCPE"_cc,
    kLibraryNotice = 5592,

    // From the menus.
    kNewCommand = 6603,
    kSaveCommand = 6604,
    kShowPage = 6605,  // The parameter is an RPage*.
    kPrintCommand = 6631,
    kPageSetup = 6632,
    kSaveAsCommand = 6646,
    kOpenPicture = 6649,
    kOpenTemplate = 6658,
};

}  // namespace Tintora
