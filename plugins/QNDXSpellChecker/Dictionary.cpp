/*
 * Finds a language's two files in a list of folders, loads them into Hunspell and translates
 * between UTF-16 and the dictionary's own encoding. The constructor adds the words of the user's
 * list, so a new object knows what earlier runs learned. Learn puts a word into memory first and
 * then rewrites that list, and its result tells whether the word was stored. Accept changes memory
 * alone.
 */
#include "plugins/QNDXSpellChecker/Dictionary.h"

#include <algorithm>
#include <hunspell.hxx>
#include <sstream>

#include "platform/base/TextEncoding.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"

namespace QNDXSpellChecker {
namespace {

// UTF-8, a word a line.
std::filesystem::path LearnedWordsFile() {
    return platform::SupportFolder() / "Learned Words.txt";
}

std::optional<std::string> ReadLearnedWords() {
    platform::Bytes content;
    const std::error_code error = platform::ReadWholeFile(LearnedWordsFile(), content);
    // A list that does not exist yet counts as empty. Any other error gives no value, so that
    // Learn can tell it from an empty list.
    if (error && error != std::errc::no_such_file_or_directory) return std::nullopt;
    return std::string(platform::AsText(content));
}

}  // namespace

std::unique_ptr<Dictionary> Dictionary::Open(std::string_view language) {
    if (language.find('/') != language.npos) return nullptr;
    const char* const custom = std::getenv("DICPATH");
    std::istringstream folders(custom ? custom : "/usr/share/hunspell");
    // The first folder that has both files wins: with /a:/b and en_US, the pair in /a is tried
    // before the pair in /b.
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string rules = folder + '/' + std::string(language) + ".aff";
        const std::string words = folder + '/' + std::string(language) + ".dic";
        std::error_code error;
        if (std::filesystem::exists(rules, error) && std::filesystem::exists(words, error))
            return std::unique_ptr<Dictionary>(
                new Dictionary(std::make_unique<Hunspell>(rules.c_str(), words.c_str())));
    }
    return nullptr;
}

// mWords is declared before mUtf8 and so is set first. The encoding is asked of the member because
// the parameter has been moved from by then.
Dictionary::Dictionary(std::unique_ptr<Hunspell> words)
    : mWords(std::move(words)), mUtf8(mWords->get_dict_encoding() == "UTF-8") {
    mWords->add("Crayonia");
    std::istringstream learned(ReadLearnedWords().value_or(""));
    for (std::string word; std::getline(learned, word);)
        if (!word.empty()) mWords->add(Encode(platform::ToUtf16(word)));
}

Dictionary::~Dictionary() = default;

std::string Dictionary::Encode(std::u16string_view word) const {
    std::u16string plain(word);
    // Both apostrophes become the straight one, so that a word typed with either is found.
    std::ranges::replace(plain, u'’', u'\'');
    return mUtf8 ? platform::ToUtf8(plain) : platform::EncodeText(plain, platform::TextEncoding::kLatin1, '?');
}

bool Dictionary::Knows(std::u16string_view word) const {
    return mWords->spell(Encode(word));
}

SpellWords Dictionary::Guesses(std::u16string_view word) const {
    const auto encoding = mUtf8 ? platform::TextEncoding::kUtf8 : platform::TextEncoding::kLatin1;
    SpellWords guesses;
    for (const std::string& bytes : mWords->suggest(Encode(word)))
        if (auto guess = platform::DecodeText(bytes, encoding)) guesses.push_back(std::move(*guess));
    return guesses;
}

Dictionary::Learned Dictionary::Learn(std::u16string_view word) {
    if (word.empty() || Knows(word)) return Learned::kForGood;
    Accept(word);
    // A list that cannot be read must not be replaced. The word is then known for this run only.
    std::optional<std::string> learned = ReadLearnedWords();
    if (!learned || platform::MakeFolders(platform::SupportFolder())) return Learned::kForThisRun;
    // Without this, a list that ends in cat without a line break would gain catdog instead of dog.
    if (!learned->empty() && !learned->ends_with('\n')) *learned += '\n';
    const std::error_code error =
        platform::WriteWholeFile(LearnedWordsFile(), platform::AsBytes(*learned + platform::ToUtf8(word) + '\n'));
    return error ? Learned::kForThisRun : Learned::kForGood;
}

void Dictionary::Accept(std::u16string_view word) {
    mWords->add(Encode(word));
}

}  // namespace QNDXSpellChecker
