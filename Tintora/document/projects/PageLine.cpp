/*
 * Turns a slide's settings into ten comma-separated numbers and back. Reading first finds the
 * comma that ends the path, then takes numbers until something does not fit, so a line that is cut
 * short still gives an entry. The interval and both transitions are written twice, once among the
 * first seven numbers and again in the last three. The reader prefers the later ones and falls
 * back on the earlier when they are missing or 0.
 */
#include "Tintora/document/projects/PageLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Tintora {
namespace {

// The last three repeat earlier ones more exactly, and older files lack them.
enum Field {
    // These values index the numbers in the order in which FormatPageLine writes them, so the two
    // must change together.
    kPlaySound,
    kReadText,
    kWholeSeconds,
    kTimingMode,
    kOldTransition,
    kOldSoundTransition,
    kExtra,
    kInterval,
    kTransition,
    kSoundTransition,
    kFieldCount,
};

// The numbers of older lines.
constexpr int kOldFieldCount = kExtra + 1;

struct Fields {
    // The first two fields start at 1 and the rest at 0; a field that is not read keeps that
    // value.
    std::array<unsigned, kFieldCount> numbers{1, 1};
    float interval = 0;
    int count = 0;
    // Ten numbers and nothing else.
    bool complete = false;
    // Seven numbers and nothing else.
    bool old = false;
};

// Reads up to the first field that is no number. Like the writer, it ignores the locale.
Fields ReadFields(std::string_view text) {
    Fields fields;
    const char* at = text.data();
    const char* const end = at + text.size();
    for (int field = 0; field < kFieldCount; ++field) {
        // Tested anew before each field, so it stays true just when the text ends right after the
        // seventh number.
        fields.old = fields.count == kOldFieldCount && at == end;
        if (field > 0 && (at == end || *at++ != ',')) return fields;
        while (at != end && *at == ' ') ++at;
        const auto [next, error] = field == kInterval ? std::from_chars(at, end, fields.interval)
                                                      : std::from_chars(at, end, fields.numbers[field]);
        if (error != std::errc{}) return fields;
        at = next;
        ++fields.count;
    }
    fields.complete = at == end;
    return fields;
}

// The comma before the ten numbers at the end of the line, so that the path may hold commas of its own.
std::size_t FindEndOfPath(std::string_view line) {
    // In "a,b.jpg,1,1,2,0,4,3,0,2.5,4,3" the tenth comma from the end is the one after "b.jpg".
    // With fewer commas, or when ten numbers do not follow, the path ends at the first comma.
    std::size_t comma = line.size();
    for (int field = 0; field < kFieldCount; ++field) {
        comma = line.substr(0, comma).rfind(',');
        if (comma == std::string_view::npos) return line.find(',');
    }
    return ReadFields(line.substr(comma + 1)).complete ? comma : line.find(',');
}

}  // namespace

std::string FormatPageLine(const SlideEntry& entry) {
    constexpr float kLongestInterval = 1e9F;
    // A NaN fails the comparison and becomes 0. The cap keeps the value within an unsigned and its
    // text within the 32 characters below.
    const float interval = entry.mInterval > 0 ? std::min(entry.mInterval, kLongestInterval) : 0;
    const unsigned oldTransition =
        entry.mTransition == SlideEntry::kNoTransition ? SlideEntry::kDefaultTransition : entry.mTransition;

    std::string line;
    // An interval of 2.5 gives 2 here and 2.5 as the eighth number; 0.5 gives 1 and 0.5.
    for (const unsigned number : std::initializer_list<unsigned>{
             entry.mPlaySound, entry.mReadText, std::max(static_cast<unsigned>(interval), 1U),
             static_cast<unsigned>(entry.mTimingMode), oldTransition, entry.mSoundTransition, entry.mExtra}) {
        line += std::to_string(number) + ',';
    }
    std::array<char, 32> seconds{};
    // A decimal comma from the locale would split this field in two.
    line.append(seconds.data(),
                std::to_chars(seconds.begin(), seconds.end(), interval, std::chars_format::fixed, 1).ptr);
    return line + ',' + std::to_string(entry.mTransition) + ',' + std::to_string(entry.mSoundTransition);
}

SlideEntry ParsePageLine(std::string_view text) {
    const Fields fields = ReadFields(text);
    const auto word = [&](Field field) { return static_cast<std::uint16_t>(fields.numbers[field]); };
    const auto either = [&](Field exact, Field old) { return word(fields.numbers[exact] != 0 ? exact : old); };

    SlideEntry entry;
    entry.mPlaySound = word(kPlaySound);
    entry.mReadText = word(kReadText);
    entry.mExtra = word(kExtra);
    entry.mTimingMode = static_cast<SlideEntry::TimingMode>(fields.numbers[kTimingMode] & 0xFF);
    // from_chars also accepts "inf" and "nan" for a float, and infinity would pass the second test
    // alone.
    const bool hasInterval = std::isfinite(fields.interval) && fields.interval > 0;
    entry.mInterval = hasInterval ? fields.interval : static_cast<float>(fields.numbers[kWholeSeconds]);
    entry.mTransition = either(kTransition, kOldTransition);
    entry.mSoundTransition = either(kSoundTransition, kOldSoundTransition);
    return entry;
}

bool IsWholePageLine(std::string_view line) {
    const std::size_t comma = FindEndOfPath(line);
    if (comma == std::string_view::npos) return true;
    const Fields fields = ReadFields(line.substr(comma + 1));
    return fields.complete || fields.old;
}

PageLine SplitPageLine(std::string_view line) {
    const std::size_t comma = FindEndOfPath(line);
    // A line such as "a.jpg," does have a comma, so it gets the starting values of Fields instead
    // of these defaults.
    if (comma == std::string_view::npos) return {std::string(line), SlideEntry::Defaults()};
    return {std::string(line.substr(0, comma)), ParsePageLine(line.substr(comma + 1))};
}

}  // namespace Tintora
