// The calls of dcText.h that manage and measure fonts.

#include "Gravix/graphics/dcContext.h"
#include "Gravix/graphics/text/dcText.h"

namespace {

// Longer names are cut to this many bytes, not refused.
constexpr std::size_t kMaxNameLength = 32;

// Prefers a family that is itself the bold or italic one.
platform::Font describe(std::string family, int size, unsigned style) {
    // Only a style that is exactly bold or exactly italic looks for such a family. With "Foo-bold"
    // present, "Foo" in bold gives that family with no bold flag, while bold and italic together
    // (3) go on to the flags below.
    if (style == kDcBold || style == kDcItalic) {
        const std::string styled = family + (style == kDcBold ? "-bold" : "-italic");
        if (platform::HasFontFamily(styled)) return {styled, size};
    }
    // Tested after the styled name, so a family that exists only as "-bold" or "-italic" can still
    // be found.
    if (!platform::HasFontFamily(family)) family = platform::kSystemFontFamily;
    return {family, size, (style & kDcBold) != 0, (style & kDcItalic) != 0, (style & kDcUnderline) != 0};
}

}  // namespace

dcFontID dcCreateFont(const char* name, int size, unsigned style) {
    const std::string_view family = name ? name : platform::kSystemFontFamily;
    const dcFontRecord record{describe(std::string(family.substr(0, kMaxNameLength)), size, style)};
    (void)dcSetLastError(kNoError);
    return dcGetContext().fonts.add(std::make_unique<dcFontRecord>(record));
}

Status dcDeleteFont(dcFontID font) {
    dcContext& context = dcGetContext();
    const dcFontRecord* record = context.fonts.find(font);
    if (!record) return dcSetLastError(kDcBadFont);
    // The default font stays, and the call still reports success. This comes before the use count,
    // so a default font that is selected somewhere is no error either.
    if (font == context.defaultFont) return dcSetLastError(kNoError);
    if (record->useCount > 0) return dcSetLastError(kDcFontInUse);
    context.fonts.remove(font);
    return dcSetLastError(kNoError);
}

dcFontID dcSelectFont(dcFontID font) {
    // Turned into the real id first, because the lookup and the port below work with that.
    if (font == kDefaultFont) font = dcGetContext().defaultFont;
    // Stays -1 without a current port or for an unknown font; in both cases no selection changes.
    dcFontID previous = -1;
    (void)dcWithCurrentPort([&](dcPort& port) {
        if (!dcGetContext().fonts.find(font)) return kDcBadFont;
        previous = port.fontID();
        port.selectFont(font);
        return kNoError;
    });
    return previous;
}

dcFontID dcGetFont() {
    return dcAskCurrentPort(-1, [](dcPort& port) { return port.fontID(); });
}

Status dcGetFontInfo(dcFontInfo& info) {
    return dcWithCurrentPort([&](dcPort& port) {
        // `info` is written only when there is a current port; otherwise it keeps its old
        // contents.
        const platform::Font& font = port.font();
        const platform::FontMetrics metrics = platform::MetricsOf(font);
        const unsigned face =
            (font.bold ? kDcBold : 0) | (font.italic ? kDcItalic : 0) | (font.underline ? kDcUnderline : 0);
        info = {metrics.ascent, metrics.descent, metrics.leading, metrics.LineHeight(), metrics.maxWidth,
                face,           font.family};
    });
}

platform::Font dcGetPortFont() {
    return dcAskCurrentPort(platform::Font{}, [](dcPort& port) { return port.font(); });
}
