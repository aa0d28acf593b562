/*
 * Checks how a file's type is found from its name or content, and how names get the extension that
 * belongs to a type.
 */
#include "Tintora/document/files/FileTypes.h"

#include <gtest/gtest.h>

#include "tests/support/Folders.h"

namespace Tintora {
namespace {

TEST(FileTypes, AKnownExtensionWinsAndSoundsGiveTheirFamily) {
    const test::TemporaryFolder folder;
    // PNG wins over JPEG content, and case doesn't matter. Without an extension the content
    // decides. Types are four characters, so AU is filled up with blanks.
    const std::tuple<const char*, const char*, FourCC> kCases[] = {{"photo.PNG", "\xFF\xD8\xFF", "PNGf"_cc},
                                                                   {"photo", "\xFF\xD8\xFF", "JPEG"_cc},
                                                                   {"tune.aifc", "", "AIFF"_cc},
                                                                   {"song.ulw", "", "AU  "_cc},
                                                                   {"toon.swf", "", "SWFL"_cc},
                                                                   {"Stamps.clb", "GRVX", kUnknownFileType},
                                                                   {"readme.", "Hello", kUnknownFileType}};
    for (const auto& [name, content, type] : kCases) {
        test::WriteFile(folder / name, content);
        EXPECT_EQ(RecognizeFileType(tFilePath(folder / name)), type) << name;
    }
}

TEST(FileTypes, NamesGetTheExtensionOfTheirType) {
    // An extension that already fits is kept as written, even in capitals. Otherwise the flag
    // decides between replacing and appending: a.txt becomes a.txt.crn when it is false. A type
    // without an extension of its own just drops the old one.
    const std::tuple<const char*, FourCC, bool, const char*> kCases[] = {
        {"drawing.JPG", "JPEG"_cc, true, "drawing.JPG"},
        {"drawing.pict", "JPEG"_cc, true, "drawing.jpg"},
        {"drawing.pict", "StMc"_cc, true, "drawing"},
        {"a.txt", kPictureFileType, false, "a.txt.crn"},
        {"Sun", kProjectFileType, true, "Sun.cnp"}};
    for (const auto& [name, type, replace, expected] : kCases)
        EXPECT_EQ(ApplyFileTypeExtension(name, type, replace), expected);

    const test::TemporaryFolder folder;
    tFilePath path(folder / "Sun");
    // The path is changed in place, and switching type or repeating it must not pile up
    // extensions.
    for (const FourCC exportType : {"TIFF"_cc, "PICF"_cc, "PICF"_cc}) AppendExportExtension(exportType, path);
    EXPECT_EQ(path.getFileName(), "Sun.pic");
}

}  // namespace
}  // namespace Tintora
