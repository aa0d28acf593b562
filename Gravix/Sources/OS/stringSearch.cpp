/*
 * Searches text for a prepared byte pattern, and joins letters with the combining accents that
 * follow them. bmhSetup folds the pattern and computes its skip distances once; bmhSearch then
 * folds just the text as it compares. Separately, strFoldCombiningMarks decodes UTF-8, has
 * composeMarks apply the kMarks table and encodes the result.
 */
#include "Gravix/Sources/OS/stringSearch.h"

#include <algorithm>

#include "platform/base/TextEncoding.h"

namespace {

// `bases` and `composed` run in parallel: the letter at an index plus `mark` gives the character
// at the same index, so both need equal length and order.
struct Mark {
    char16_t mark = 0;
    std::u16string_view bases;
    std::u16string_view composed;
};

// In the order in which they are applied.
constexpr Mark kMarks[] = {
    {u'\u0300', u"AaEeIiNnOoUu", u"ÀàÈèÌìǸǹÒòÙù"},
    {u'\u0301', u"AaCcEeGgIiLlNnOoRrSsUuYyZzΑΕΗΙΟΥΩαεηιουωГКгк", u"ÁáĆćÉéǴǵÍíĹĺŃńÓóŔŕŚśÚúÝýŹźΆΈΉΊΌΎΏάέήίόύώЃЌѓќ"},
    {u'\u0302', u"AaCcEeGgHhIiJjOoSsUuWwYy", u"ÂâĈĉÊêĜĝĤĥÎîĴĵÔôŜŝÛûŴŵŶŷ"},
    {u'\u0303', u"AaIiNnOoUu", u"ÃãĨĩÑñÕõŨũ"},
    {u'\u0304', u"AaEeIiOoUuYy", u"ĀāĒēĪīŌōŪūȲȳ"},
    {u'\u0306', u"AaEeGgIiOoUuУИиу", u"ĂăĔĕĞğĬĭŎŏŬŭЎЙйў"},
    {u'\u0307', u"AaCcEeGgIOoZz", u"ȦȧĊċĖėĠġİȮȯŻż"},
    {u'\u0308', u"AaEeIiOoUuYyΙΥιυϒЕІеі", u"ÄäËëÏïÖöÜüŸÿΪΫϊϋϔЁЇёї"},
    {u'\u030A', u"AaUu", u"ÅåŮů"},
    {u'\u030B', u"OoUu", u"ŐőŰű"},
    {u'\u030C', u"AaCcDdEeGgHhIijKkLlNnOoRrSsTtUuZz", u"ǍǎČčĎďĚěǦǧȞȟǏǐǰǨǩĽľŇňǑǒŘřŠšŤťǓǔŽž"},
    {u'\u030F', u"AaEeIiOoRrUu", u"ȀȁȄȅȈȉȌȍȐȑȔȕ"},
    {u'\u0311', u"AaEeIiOoRr", u"ȂȃȆȇȊȋȎȏȒȓ"},
    {u'\u0327', u"CcEeGgKkLlNnRrSsTt", u"ÇçȨȩĢģĶķĻļŅņŖŗŞşŢţ"},
    {u'\u0328', u"AaEeIiOoUu", u"ĄąĘęĮįǪǫŲų"},
};

char Folded(const bmhPattern& pattern, char c) {
    return pattern.ignoreCase && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bmhPattern bmhSetup(std::string_view bytes, bool ignoreCase) {
    bmhPattern pattern{.ignoreCase = ignoreCase};
    for (const char c : bytes) pattern.bytes += Folded(pattern, c);
    pattern.skip.fill(bytes.size());
    // For "hello" h skips 4, e 3 and l 1, the later l winning; other bytes skip 5. The last byte
    // is left out, since its distance of 0 would stall the search.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        pattern.skip[static_cast<std::uint8_t>(pattern.bytes[i])] = bytes.size() - 1 - i;
    return pattern;
}

const char* bmhSearch(const bmhPattern& pattern, std::string_view text) {
    const std::size_t length = pattern.bytes.size();
    const auto fold = [&](char c) { return Folded(pattern, c); };
    // `end` is one past the window. For "ab" in "xxab" the x at end 2 skips 2, and the match at
    // end 4 is returned.
    for (std::size_t end = length; length > 0 && end <= text.size();
         end += pattern.skip[static_cast<std::uint8_t>(fold(text[end - 1]))]) {
        if (std::ranges::equal(text.substr(end - length, length), pattern.bytes, {}, fold)) return text.data() + end;
    }
    return nullptr;
}

void composeMarks(std::u16string& text) {
    for (const auto& [mark, bases, composed] : kMarks) {
        // Starts at 1 because a mark needs a letter before it. After a replacement `at` is already
        // the next unit; without one it must advance, or the same mark would be found forever.
        for (std::size_t at = text.find(mark, 1); at != std::u16string::npos; at = text.find(mark, at)) {
            if (const std::size_t base = bases.find(text[at - 1]); base != std::u16string_view::npos)
                text.replace(at - 1, 2, 1, composed[base]);
            else
                ++at;
        }
    }
}

void strFoldCombiningMarks(std::string& text) {
    auto units = platform::DecodeText(text, platform::TextEncoding::kUtf8);
    if (!units) return;
    composeMarks(*units);
    text = platform::ToUtf8(*units);
}
