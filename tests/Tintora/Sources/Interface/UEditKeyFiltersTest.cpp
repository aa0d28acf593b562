/*
 * Checks the two character tests behind text entry: how a typed character is classed for a field,
 * and which characters end a word.
 */
#include "Tintora/Sources/Interface/widgets/UEditKeyFilters.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Tintora {
namespace {

using UEditKeyFilters::Verdict;

TEST(UEditKeyFilters, FieldsTakePrintableKeysAndSortTheRest) {
    // Tab and return are accepted although they print nothing. Codes 28 and 31 are arrows, while
    // 27, just below them, is merely unprintable.
    const std::pair<char16_t, Verdict> cases[] = {
        {u'a', Verdict::kAccept},   {u' ', Verdict::kAccept},   {u'\u00E9', Verdict::kAccept},
        {u'\t', Verdict::kAccept},  {u'\r', Verdict::kAccept},  {u'\b', Verdict::kBackspace},
        {28, Verdict::kArrow},      {31, Verdict::kArrow},      {127, Verdict::kEditingKey},
        {1, Verdict::kEditingKey},  {11, Verdict::kEditingKey}, {27, Verdict::kUnprintable},
        {0, Verdict::kUnprintable},
    };
    for (const auto& [character, verdict] : cases) {
        EXPECT_EQ(UEditKeyFilters::TextFieldFilter(character), verdict) << int(character);
        // The number field gives the same verdicts, so it accepts letters at this stage too.
        EXPECT_EQ(UEditKeyFilters::NumberFieldFilter(character), verdict) << int(character);
    }
}

TEST(UEditKeyFilters, WordsEndAtSpacesAndPunctuationButNotInsideContractions) {
    for (const char16_t character : std::u16string_view(u"\t \"()*+,-./:;=?[]{}"))
        EXPECT_TRUE(UEditKeyFilters::IsDelimiterChar(character)) << int(character);
    // The apostrophe keeps a contraction such as "don't" in one piece. The underscore and, unlike
    // the question mark, the exclamation mark do not end a word either.
    for (const char16_t character : std::u16string_view(u"a'Z9_!\u00E9"))
        EXPECT_FALSE(UEditKeyFilters::IsDelimiterChar(character)) << int(character);
}

}  // namespace
}  // namespace Tintora
