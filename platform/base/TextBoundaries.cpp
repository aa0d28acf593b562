/*
 * Finds caret positions with Qt's grapheme finder, made anew for each call over the caller's text,
 * and classes single UTF-16 units.
 */
#include "platform/base/TextBoundaries.h"

#include <QTextBoundaryFinder>

namespace platform {
namespace {

QTextBoundaryFinder FinderAt(std::u16string_view text, int offset) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, QStringView(text.data(), std::ssize(text)));
    finder.setPosition(offset);
    return finder;
}

}  // namespace

int PreviousCharacterBoundary(std::u16string_view text, int offset) {
    // At the start the finder would answer -1 for no boundary, so 0 is given without asking it.
    // NextCharacterBoundary treats the end likewise.
    return offset <= 0 || text.empty() ? 0 : static_cast<int>(FinderAt(text, offset).toPreviousBoundary());
}

int NextCharacterBoundary(std::u16string_view text, int offset) {
    return static_cast<int>(offset >= std::ssize(text) ? std::ssize(text) : FinderAt(text, offset).toNextBoundary());
}

bool IsLetterOrDigit(char16_t character) {
    return QChar::isLetterOrNumber(character) || QChar::isMark(character);
}

}  // namespace platform
