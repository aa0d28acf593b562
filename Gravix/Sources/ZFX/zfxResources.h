#pragma once

// The resources that the framework reads. All are big-endian; a text is a length byte and that many bytes of UTF-8, and
// a rectangle is top, left, bottom, right.
//
//   'STR '  a text
//   'MBAR'  i16 count, then that many i16 menu ids
//   'MENU'  the title; u16 count; for each item its text ("visible\id\key"), i16 mark and u8 enabled. A mark is
//           kMenuCheckMark, the id of a submenu, or 0.
//   'DLOG'  rectangle, i16 attributes (ignored up to 16), 8 unused bytes, i16 id of the 'DITL', title
//   'DITL'  u16 count less one; for each item 4 unused bytes, rectangle, u8 type, text, padding to an even offset
//   'CNTL'  rectangle, 8 unused bytes, i16 platform::ControlKind, 4 unused bytes, text ("title\id")
//   'ICON'  an engine bitmap

#include <string>

#include "Gravix/BasicTypes.h"
#include "platform/base/BigEndian.h"
#include "platform/controls/ControlKind.h"

inline constexpr FourCC kStringResource = "STR "_cc;
inline constexpr FourCC kMenuBarResource = "MBAR"_cc;
inline constexpr FourCC kMenuResource = "MENU"_cc;
inline constexpr FourCC kDialogResource = "DLOG"_cc;
inline constexpr FourCC kItemListResource = "DITL"_cc;
inline constexpr FourCC kControlResource = "CNTL"_cc;
inline constexpr FourCC kIconResource = "ICON"_cc;

inline constexpr int kMenuCheckMark = 18;

// The low seven bits of a dialog item's type. Its text is "title\id", or "class\title\id" for a registered class; a
// resource control has the i16 id of its 'CNTL' instead.
enum class zfxItemType : std::uint8_t {
    kRegistered = 0,
    kPushButton = 4,
    kCheckButton,
    kRadioButton,
    kResourceControl,
    kStaticText,
    kEditText = 16,
    kStaticIcon = 32,
    kScrollBar = 70,
    kTextListN,
    kTextList1,
    kStaticFrame,
    kTextEditor,
    kLineEditor,
    kUnknown,
};

// Cut to the 255 bytes that a stored text, and so any title, can have.
std::string zfxShortText(std::string_view text);
std::string zfxShortText(const char* textOrNull);

std::string zfxReadText(platform::BigEndianReader& reader);
void zfxWriteText(platform::BigEndianWriter& writer, std::string_view text);
Rect zfxReadRect(platform::BigEndianReader& reader);
void zfxWriteRect(platform::BigEndianWriter& writer, const Rect& rect);

// The low 16 bits of the decimal number that the text starts with; 0 without one.
std::uint16_t zfxParseId(std::string_view text);
