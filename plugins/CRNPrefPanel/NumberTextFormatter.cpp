/*
 * Checks a partly typed decimal number for length, separators, precision and characters, in that
 * order, and beeps when a rule is broken.
 */
#include "plugins/CRNPrefPanel/NumberTextFormatter.h"

#include <QLocale>
#include <algorithm>

#include "platform/windows/Application.h"

namespace {

// The entry's reason for a refusal, or none.
const char* Refusal(const QString& partial, unsigned maxLength, unsigned precision) {
    const QString separator = QLocale().decimalPoint();
    const auto length = static_cast<unsigned>(partial.size());
    if (length > maxLength) return "Too large.";
    const auto separators = static_cast<unsigned>(partial.count(separator));
    if (separators >= 2) return "Double dots.";
    if (separators == 0 && length + 1 >= maxLength && length > 0) return "Too large.";
    // With a length of 4, a precision of 1 and a dot as separator, "12.5" passes and "1.25" is
    // refused for its two decimals. "123" was refused above, since 3 + 1 reaches 4.
    if (separators == 1 &&
        static_cast<unsigned>(partial.size() - partial.lastIndexOf(separator) - separator.size()) > precision)
        return "Precision.";
    const bool allowed =
        std::ranges::all_of(partial, [&](QChar c) { return (c >= u'0' && c <= u'9') || separator.contains(c); });
    return allowed ? nullptr : "Symbols.";
}

}  // namespace

bool NumberTextFormatter::isPartialStringValid(const QString& partial) const {
    if (!Refusal(partial, mMaxLength, mPrecision)) return true;
    platform::Beep();
    return false;
}
