#pragma once

#include <QString>

// What may be typed into a field of decimal numbers: at most `maxLength` characters, a whole part short enough to leave
// room for a separator, and at most `precision` digits after it. A refused entry beeps.
class NumberTextFormatter {
public:
    NumberTextFormatter(unsigned maxLength, unsigned precision) : mMaxLength(maxLength), mPrecision(precision) {}

    bool isPartialStringValid(const QString& partial) const;

private:
    unsigned mMaxLength;
    unsigned mPrecision;
};
