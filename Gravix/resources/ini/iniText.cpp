/*
 * Keeps an INI file as one string and answers look-ups by scanning it line by line. lineAt cuts
 * out a line as offsets plus a trimmed view; nextHeader and findSection locate headers, and
 * keyLines and findKey walk the lines below one. A Line and the view that value returns point into
 * mText, so an edit ends their use. Edits look up their place first, then change the string and
 * call changed last, since the offsets in mHeaders fit just the text they were made from.
 */
#include "Gravix/resources/ini/iniText.h"

#include <algorithm>

#include "Gravix/graphics/dcStrings.h"

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::size_t kNowhere = std::string_view::npos;

// For blanks alone the first search finds nothing and the minimum removes everything; the second
// then gives npos, which plus 1 wraps to 0, so the result is empty.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    // Comparing over the longer length keeps a name from matching another that merely begins with
    // it.
    return strnicmp(a, b, std::max(a.size(), b.size())) == 0;
}

// Two names are the same name exactly when their folded forms are equal.
std::string Folded(std::string_view name) {
    constexpr char kCaseBit = 0x20;
    std::string folded(name);
    for (char& c : folded) c = static_cast<char>(c & ~kCaseBit);
    return folded;
}

}  // namespace

// The offsets count from the start of the whole text, blanks included; content is trimmed. In
// "a=1\r\nb=2" the first line has start 0, end 3 and next 5. The last has end and next both at 8,
// which is how set notices a missing line end.
struct iniText::Line {
    std::size_t start = 0;
    std::size_t end = 0;   // Before the line end.
    std::size_t next = 0;  // After it.
    std::string_view content;

    bool isHeader() const { return content.starts_with('[') && content.find(']') != kNowhere; }
    bool isKey() const { return !content.starts_with(';') && content.find('=') != kNowhere; }
    // Needs isHeader to hold. In "[Main]" the ']' is at 5, so 4 characters are taken from position
    // 1.
    std::string_view sectionName() const { return content.substr(1, content.find(']') - 1); }
    std::string_view keyName() const { return Trimmed(content.substr(0, content.find('='))); }
};

std::optional<iniText> iniText::parse(ByteSpan bytes) {
    std::string_view text = AsText(bytes);
    // One mark at the very end is dropped; a further one, or a NUL, means the bytes are not text.
    if (text.ends_with(kEndOfFileMark)) text.remove_suffix(1);
    if (text.find('\0') != kNowhere || text.find(kEndOfFileMark) != kNowhere) return {};
    iniText parsed;
    if (text != "\r") parsed.mText = text;
    return parsed;
}

iniText::Line iniText::lineAt(std::size_t start) const {
    const std::string_view text = mText;
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    const std::size_t next = std::min(end + (text.substr(end).starts_with("\r\n") ? 2 : 1), text.size());
    return {start, end, next, Trimmed(text.substr(start, end - start))};
}

// `from` starts a line. Every header holds a '[', and the lines between two of them are never read: a look-up in a
// long file goes from section to section.
std::optional<iniText::Line> iniText::nextHeader(std::size_t from) const {
    while (from < mText.size()) {
        const std::size_t bracket = mText.find('[', from);
        if (bracket == kNowhere) return {};
        // The bracket may sit inside a line, as in "a=[1]", so go back to where its line starts. A
        // break before `from` belongs to an earlier line, and the line then starts at `from`
        // itself.
        const std::size_t lineBreak = mText.find_last_of("\r\n", bracket);
        const Line line = lineAt(lineBreak == kNowhere || lineBreak < from ? from : lineBreak + 1);
        if (line.isHeader()) return line;
        from = line.next;
    }
    return {};
}

std::optional<iniText::Line> iniText::findSection(std::string_view section) const {
    // try_emplace keeps the first of several sections with one name, so look-ups do not reach the
    // keys of a later one.
    if (!mHeaders) {
        mHeaders.emplace();
        for (auto header = nextHeader(0); header; header = nextHeader(header->next))
            mHeaders->try_emplace(Folded(header->sectionName()), header->start);
    }
    const auto found = mHeaders->find(Folded(section));
    if (found == mHeaders->end()) return {};
    return lineAt(found->second);
}

std::vector<iniText::Line> iniText::keyLines(const Line& header) const {
    std::vector<Line> lines;
    for (Line line = header; line.next < mText.size();) {
        line = lineAt(line.next);
        // An opening '[' ends the section even when no ']' follows.
        if (line.content.starts_with('[')) break;
        if (line.isKey()) lines.push_back(line);
    }
    return lines;
}

std::optional<iniText::Line> iniText::findKey(std::string_view section, std::string_view key) const {
    const auto header = findSection(section);
    if (!header) return {};
    for (Line line = *header; line.next < mText.size();) {
        line = lineAt(line.next);
        if (line.content.starts_with('[')) break;
        // The first of several equal keys wins, for reading as well as for set and removeKey.
        if (line.isKey() && SameName(line.keyName(), key)) return line;
    }
    return {};
}

// In file order; a name that heads two sections is listed twice.
std::vector<std::string> iniText::sectionNames() const {
    std::vector<std::string> names;
    for (auto header = nextHeader(0); header; header = nextHeader(header->next))
        names.emplace_back(header->sectionName());
    return names;
}

std::optional<std::vector<std::string>> iniText::keyNames(std::string_view section) const {
    const auto header = findSection(section);
    // A missing section gives nothing, a section without keys an empty list.
    if (!header) return {};
    std::vector<std::string> names;
    for (const Line& line : keyLines(*header)) names.emplace_back(line.keyName());
    return names;
}

std::optional<std::string_view> iniText::value(std::string_view section, std::string_view key) const {
    const auto line = findKey(section, key);
    if (!line) return {};
    const std::string_view text = Trimmed(line->content.substr(line->content.find('=') + 1));
    // Quotes go only as a matching pair, and blanks inside them stay. A lone quote has size 1 and
    // is kept.
    const bool quoted = text.size() >= 2 && text.front() == text.back() && (text[0] == '"' || text[0] == '\'');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

void iniText::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string keyLine = std::string(key) + '=' + std::string(value) + '\r';
    // Runs after the edit in whichever branch; the look-ups below fill mHeaders from the old text.
    const ScopeExit edited([this] { changed(); });
    if (const auto line = findKey(section, key)) {
        // What precedes the '=' stays, and the rest of the line goes, blanks and quotes included:
        // "Key = old" becomes "Key =new".
        const std::size_t from = mText.find('=', line->start) + 1;
        mText.replace(from, line->end - from, value);
    } else if (const auto header = findSection(section)) {
        const std::vector<Line> keys = keyLines(*header);
        const Line& last = keys.empty() ? *header : keys.back();
        // Goes right after the last key, ahead of comments that trail the section. In "[A]\rx=1"
        // that key has end and next at 7, so a CR is put in first and the text becomes
        // "[A]\rx=1\ry=2\r".
        mText.insert(last.next, last.next == last.end ? '\r' + keyLine : keyLine);
    } else {
        // One blank line before a new section, and no more when there is one already, so that a section that is
        // removed and written again at each save does not push the file further apart every time.
        const bool separated =
            mText.empty() || mText.ends_with("\r\r") || mText.ends_with("\n\n") || mText.ends_with("\n\r\n");
        mText += (separated ? "[" : "\r[") + std::string(section) + "]\r" + keyLine;
    }
}

bool iniText::removeKey(std::string_view section, std::string_view key) {
    const auto line = findKey(section, key);
    if (!line) return false;
    // Up to next, so the line end goes too and no empty line remains.
    mText.erase(line->start, line->next - line->start);
    changed();
    return true;
}

bool iniText::removeSection(std::string_view section) {
    const auto header = findSection(section);
    if (!header) return false;
    // Comments and blank lines before the following header go with the section; without such a
    // header, everything to the end goes.
    const auto following = nextHeader(header->next);
    mText.erase(header->start, following ? following->start - header->start : kNowhere);
    changed();
    return true;
}
