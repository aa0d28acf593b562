/*
 * Checks which partly typed numbers the formatter lets stand, that it beeps once for a refusal,
 * and that it follows the decimal separator of the default locale.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "platform/events/TestDriver.h"
#include "platform/windows/Application.h"
#include "plugins/CRNPrefPanel/NumberTextFormatter.h"

namespace {

TEST(NumberTextFormatterTest, RefusesWhatCannotBecomeAnIntervalAndBeeps) {
    platform::StartApplication();
    // The separator depends on the default locale, so it is set before the formatter is made.
    QLocale::setDefault(QLocale::c());
    const NumberTextFormatter formatter(4, 1);
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"12", true},    {"12.5", true},  {"", true},    {"1.", true},     {"123", false},
                 {"1.25", false}, {"1..2", false}, {"1a", false}, {"12.55", false}, {"-1", false}};
    for (const auto& [typed, accepted] : cases) {
        // The counter runs on through the process, so the difference is compared.
        const int beeps = platform::BeepCount();
        EXPECT_EQ(formatter.isPartialStringValid(typed), accepted) << typed;
        EXPECT_EQ(platform::BeepCount() - beeps, accepted ? 0 : 1) << typed;
    }
}

TEST(NumberTextFormatterTest, TakesTheUsersDecimalSeparator) {
    platform::StartApplication();
    QLocale::setDefault(QLocale(QLocale::German));
    const NumberTextFormatter formatter(4, 1);
    EXPECT_TRUE(formatter.isPartialStringValid("12,5"));
    EXPECT_FALSE(formatter.isPartialStringValid("12.5"));
    // Later tests in this process would otherwise expect a decimal comma.
    QLocale::setDefault(QLocale::c());
}

}  // namespace
