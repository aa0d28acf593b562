/*
 * Keeps the pairs as settings in the user's file, with the word as the key, and counts the
 * additions in a section of their own. AddEntry loads the file through ReadCount, while Lookup
 * relies on an earlier Load.
 */
#include "Tintora/Sources/Text/speech/RUserDict.h"

#include "Gravix/resources/ini/ini.h"
#include "platform/base/TextEncoding.h"

namespace Tintora {
namespace {

constexpr char kSection[] = "UserDictionary";
constexpr char kCountSection[] = "GlobalUser";
constexpr char kCountKey[] = "DictionaryCount";
constexpr Status kNothingToImport = 1;
constexpr std::size_t kLongestPronunciation = 255;

// Bytes that are valid UTF-8 stay as they are, and others are read as Mac Roman: a lone 0x8E is
// not UTF-8 and becomes é.
std::string FromOldText(const std::string& bytes) {
    if (platform::DecodeText(bytes, platform::TextEncoding::kUtf8)) return bytes;
    return platform::ToUtf8(platform::DecodeText(bytes, platform::TextEncoding::kMacRoman).value_or(u""));
}

}  // namespace

std::optional<std::string> RUserDict::Lookup(std::string_view word) const {
    return GetString(kSection, word, kLongestPronunciation);
}

void RUserDict::AddEntry(std::string_view word, std::string_view pronunciation) {
    const long count = ReadCount();
    (void)Save();
    // A word that cannot be stored is said as it is written.
    (void)SetString(kSection, word, pronunciation);
    (void)SetString(kCountSection, kCountKey, std::to_string(count + 1));
}

int RUserDict::ReadCount() {
    (void)Load();
    int count = 0;
    (void)GetLong(kCountSection, kCountKey, count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return count;
}

Status RUserDict::ImportOldDictionary(const tFilePath& file) {
    std::int32_t count = 0;
    (void)iniGetLong(&file, kCountSection, kCountKey, count);
    // The count only tells whether there is anything to import. The entries themselves are found
    // by their key names, and each one copied raises the user's own count.
    if (count == 0) return kNothingToImport;
    std::vector<std::string> words;
    if (const Status status = iniGetKeyNames(&file, kSection, words)) return status;
    for (const std::string& word : words) {
        std::string pronunciation;
        if (const Status status = iniGetString(&file, kSection, word, pronunciation)) return status;
        AddEntry(FromOldText(word), FromOldText(pronunciation));
    }
    return kNoError;
}

}  // namespace Tintora
