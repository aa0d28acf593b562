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
//   'CNTL'  16 unused bytes, i16 control kind, 4 unused bytes, text ("title\id")
//   'ICON'  an engine bitmap

#include <optional>
#include <string>

#include "Gravix/BasicTypes.h"
#include "Gravix/resources/archives/resObject.h"
#include "platform/base/BigEndian.h"

inline constexpr FourCC kStringResource = "STR "_cc;
inline constexpr FourCC kMenuBarResource = "MBAR"_cc;
inline constexpr FourCC kMenuResource = "MENU"_cc;
inline constexpr FourCC kDialogResource = "DLOG"_cc;
inline constexpr FourCC kItemListResource = "DITL"_cc;
inline constexpr FourCC kControlResource = "CNTL"_cc;
inline constexpr FourCC kIconResource = "ICON"_cc;

inline constexpr int kMenuCheckMark = 18;

// Cut to the 255 bytes that a stored text, and so any title, can have.
std::string zfxShortText(std::string_view text);
std::string zfxShortText(const char* textOrNull);

std::string zfxReadText(platform::BigEndianReader& reader);
void zfxWriteText(platform::BigEndianWriter& writer, std::string_view text);
Rect zfxReadRect(platform::BigEndianReader& reader);
void zfxWriteRect(platform::BigEndianWriter& writer, const Rect& rect);

// The low 16 bits of the decimal number that the text starts with; 0 without one.
std::uint16_t zfxParseId(std::string_view text);

// In the open archives, unless one is given.
std::optional<resId> zfxFindNamedResource(FourCC type, std::string_view name, resArchive archive = nullptr);
