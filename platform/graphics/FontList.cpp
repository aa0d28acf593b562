/*
 * Gathers the font families to offer to the user, with the styles each one has, and reads a
 * version text straight from a font's binary name table. Both functions rely on Font.cpp to find
 * the families.
 */
#include "platform/graphics/FontList.h"

#include <QFontDatabase>
#include <QRawFont>

#include "platform/base/BigEndian.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/QtConversions.h"

namespace platform {

std::vector<FontFamily> ListFontFamilies() {
    std::vector<FontFamily> families;
    for (const std::string& name : FontFamilies()) {
        if (name.empty() || name.starts_with('.')) continue;
        // Joined in lower case, one search covers every style: "Semibold Italic" sets both flags.
        const QString faces = QFontDatabase::styles(QString::fromStdString(name)).join(' ').toLower();
        families.push_back({name, faces.contains("bold"), faces.contains("italic") || faces.contains("oblique")});
    }
    // FontFamilies() goes by case-folded names, which puts "abc" before "Zed"; byte order puts
    // "Zed" first.
    std::ranges::sort(families, {}, &FontFamily::name);
    return families;
}

std::string FontVersionName(const std::string& family) {
    constexpr int kVersionName = 5;
    const QByteArray table = QRawFont::fromFont(ToQFont({.family = family})).fontTable("name");
    BigEndianReader in(AsBytes(std::string_view(table.constData(), table.size())), 2);
    const int count = in.U16();
    // Each record's offset counts from here, not from the start of the table.
    const std::size_t strings = in.U16();
    for (int record = 0; record < count && in.Ok(); ++record) {
        in.Skip(6);  // Platform, encoding and language.
        const int kind = in.U16();
        const std::size_t length = in.U16();
        const std::size_t offset = in.U16();
        if (kind != kVersionName) continue;
        in.Seek(strings + offset);
        // Stored with one byte a letter or with two, and plain ASCII in either case.
        std::string version(AsText(in.Take(length)));
        // In two bytes "V" is 0 and 86; dropping the 0 leaves "V".
        std::erase_if(version, [](char letter) { return letter < ' ' || letter > '~'; });
        return version;
    }
    return {};
}

}  // namespace platform
