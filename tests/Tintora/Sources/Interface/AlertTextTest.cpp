/*
 * Checks how alert texts get their names filled in and how they are split into message and
 * explanation. Living AlertArgument objects supply the values, found by name through static calls,
 * so the scope and order of these objects decide what a text shows.
 */
#include <gtest/gtest.h>

#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/VDriverAlert.h"

namespace Tintora {
namespace {

TEST(AlertText, NamesAreFilledInOrLeaveNoTrace) {
    const AlertArgument file("file", "Sun");
    // Its value looks like a name itself but comes out unchanged: filled-in text is not searched
    // again.
    const AlertArgument tricky("picture-file", "$file$");
    // A name without a value disappears together with its quotes and one neighbouring space. A
    // dollar sign that encloses no name, as in $5, stays.
    const std::pair<const char*, const char*> cases[] = {
        {"Open “$file$”?", "Open “Sun”?"}, {"$file$$file$", "SunSun"},
        {"$picture-file$", "$file$"},      {"The name “$name$” is taken.", "The name is taken."},
        {"$name$ is gone", "is gone"},     {"$5 or $6 for $file$ $", "$5 or $6 for Sun $"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(AlertArgument::Expand(text), shown);
}

TEST(AlertText, TheYoungestLivingBindingCounts) {
    auto outer = std::make_unique<AlertArgument>("file", "Sun");
    auto inner = std::make_unique<AlertArgument>("file", "Moon");
    // Changing the older binding does not bring it to the front; Star shows only once the inner
    // one is gone.
    outer->SetValue("Star");
    EXPECT_EQ(AlertArgument::Lookup("file"), tString("Moon"));
    inner.reset();
    EXPECT_EQ(AlertArgument::Lookup("file"), tString("Star"));
    outer.reset();
    EXPECT_FALSE(AlertArgument::Lookup("file"));
}

TEST(AlertText, IsSplitAtItsOwnFirstBlankLine) {
    const AlertArgument file("file", "a\n\nb");
    // The split is made before the value goes in, so the blank line inside it does not count.
    // Later blank lines stay in the explanation.
    const VDriverAlert split("Lost $file$.\n\nLook again.\n\nPlease.", AlertKind::kNotice, {}, 1);
    EXPECT_EQ(split.GetContents().message, "Lost a\n\nb.");
    EXPECT_EQ(split.GetContents().explanation, "Look again.\n\nPlease.");

    // An explanation given separately leaves the message whole, blank line included.
    const VDriverAlert explained("One\n\nTwo", AlertKind::kNotice, "Three", 1);
    EXPECT_EQ(explained.GetContents().message, "One\n\nTwo");
    EXPECT_EQ(explained.GetContents().explanation, "Three");
}

}  // namespace
}  // namespace Tintora
