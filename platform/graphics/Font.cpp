#include "platform/graphics/Font.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <thread>

#include "platform/base/Immortal.h"
#include "platform/files/Folders.h"
#include "platform/graphics/QtConversions.h"
#include "platform/windows/Application.h"

namespace platform {

namespace {

struct Alias {
    std::string_view name;
    std::string_view family;
};

// Names that the program and its documents use for the two faces that it comes with.
constexpr Alias kAliases[] = {
    {"Zorid", kSystemFontFamily},   {"Helvetica", kSystemFontFamily},   {"Lucida Grande", kSystemFontFamily},
    {"Jester", kPlayfulFontFamily}, {"Dovevovezo", kPlayfulFontFamily},
};

// Some fonts, the system font among them, leave room for accents stacked several high. Lines of such a font are set
// no further apart than this many times its size.
constexpr double kMaxLineSpacing = 1.3;

void ActivateApplicationFonts() {
    QDirIterator files(QString::fromStdString(ResourcesFolder() / "Fonts"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) QFontDatabase::addApplicationFont(files.next());
}

// The families do not change while the program runs, and listing them is slow.
const std::map<QString, std::string>& FamiliesByFoldedName() {
    static const auto families = [] {
        StartApplication();
        ActivateApplicationFonts();
        std::map<QString, std::string> found;
        for (const QString& family : QFontDatabase::families()) {
            // A family that is installed twice comes as "Name [foundry]" each time.
            const QString name = family.section(" [", 0, 0);
            if (!QFontDatabase::isPrivateFamily(family)) found.emplace(name.toCaseFolded(), name.toStdString());
        }
        return found;
    }();
    return families;
}

std::optional<std::string> FindFamily(std::string_view name) {
    if (const auto* alias = std::ranges::find(kAliases, name, &Alias::name); alias != std::end(kAliases))
        name = alias->family;
    const auto& families = FamiliesByFoldedName();
    const auto found = families.find(QString::fromUtf8(name.data(), std::ssize(name)).toCaseFolded());
    return found == families.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::thread& FamilyLister() {
    return Immortal<std::thread>();
}

void ListFontFamiliesAhead() {
    // Whoever asks for the families meanwhile waits for this list rather than making another.
    if (!FamilyLister().joinable()) FamilyLister() = std::thread([] { FamiliesByFoldedName(); });
}

void FinishListingFontFamilies() {
    if (FamilyLister().joinable()) FamilyLister().join();
}

QFont ToQFont(const Font& font) {
    const QString family = QString::fromStdString(ResolveFontFamily(font.family));
    StartApplication();
    QFont result(family);
    result.setPixelSize(std::max(font.size, 1));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    // Pictures are scaled and printed, so letters keep their true shapes and widths, and get no coloured fringes.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return result;
}

FontMetrics MetricsOf(const Font& font) {
    const QFontMetricsF metrics(ToQFont(font));
    const double height = metrics.ascent() + metrics.descent();
    const double limit = kMaxLineSpacing * font.size;
    const double scale = height > limit ? limit / height : 1;
    const auto rounded = [](double length) { return static_cast<int>(std::lround(length)); };
    // A large font's widest glyph is some rare ligature; callers want room for a letter.
    const double widest = std::max(metrics.horizontalAdvance(u'W'), metrics.horizontalAdvance(u'M'));
    return {rounded(metrics.ascent() * scale), rounded(metrics.descent() * scale),
            rounded(std::clamp(metrics.leading(), 0.0, std::max(limit - height, 0.0))), rounded(std::ceil(widest))};
}

bool FontHasCharacter(const Font& font, char32_t character) {
    QFont alone = ToQFont(font);
    alone.setStyleStrategy(QFont::NoFontMerging);
    return QFontMetricsF(alone).inFontUcs4(character);
}

std::vector<std::string> FontFamilies() {
    std::vector<std::string> names;
    for (const auto& [folded, name] : FamiliesByFoldedName()) names.push_back(name);
    return names;
}

bool HasFontFamily(std::string_view name) {
    return FindFamily(name).has_value();
}

std::string ResolveFontFamily(std::string_view name) {
    return FindFamily(name).value_or(std::string(kSystemFontFamily));
}

}  // namespace platform
