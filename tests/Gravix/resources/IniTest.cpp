/*
 * Runs the settings-file functions against a real file in a temporary folder and compares both
 * what they return and the exact bytes left on disk. The fixture writes a starting text and then
 * ends the ini module's session, so that the next call reads the new text and not a copy held in
 * memory. The first tests cover reading, the middle ones editing, failed writes and delayed
 * writes, and the last ones the value and list classes built on top of these functions. Line ends
 * are part of what is compared: new lines end in a bare carriage return, whatever the rest of the
 * file uses.
 */
#include "Gravix/resources/ini/ini.h"

#include <gmock/gmock.h>

#include "Gravix/resources/ini/CFG_ITEM.h"
#include "Gravix/resources/ini/INI_LIST.h"
#include "platform/files/WriteFault.h"
#include "tests/support/Folders.h"

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

// Every test gets its own folder, and the settings file does not exist until Given or a write
// creates it.
class Ini : public testing::Test {
protected:
    // Replaces the file behind the module's back. Without iniTerm a text held from an earlier
    // round could still answer, which matters to the tests that call this in a loop.
    void Given(std::string_view text) {
        test::WriteFile(mFile.native(), text);
        iniTerm();
    }
    std::string OnDisk() const { return std::string(AsText(test::ReadFile(mFile.native()))); }

    // Must stay above mFile, whose initializer builds its path from this folder.
    test::TemporaryFolder mFolder;
    tFilePath mFile{mFolder / "Show.cnp"};
};

// Section and key names match without regard to case, and spaces around names and values are
// dropped unless quotes enclose them.
TEST_F(Ini, ValuesAreFoundWhateverTheLayout) {
    // Each piece is a trap: a key before any section, a note after a header, a comment holding an
    // equals sign, a line with no equals sign, a repeated key, a header with no closing bracket,
    // and a 0x1A byte at the very end.
    Given(
        "top=0\n [First] ; note\r\n; a=comment\n\t Key One  =  ' in quotes ' \rno "
        "sign\rb=x=y\rz=[third]\rB=later\rc=\"\r"
        "[broken\rd=lost\r[second]\re=last\x1A");
    // The value of b is cut at the first equals sign only, giving x=y, and the later B does not
    // replace it. A bracket inside a value starts no section, and a single quote mark is kept as
    // it is. The key d follows the broken header and is found nowhere, not even in First.
    const std::tuple<const char*, const char*, const char*> kCases[] = {{"FIRST", "key one", " in quotes "},
                                                                        {"First", "B", "x=y"},
                                                                        {"First", "c", "\""},
                                                                        {"First", "z", "[third]"},
                                                                        {"second", "e", "last"},
                                                                        {"First", "d", "-"},
                                                                        {"First", "top", "-"},
                                                                        {"Firs", "b", "-"}};
    std::string value;
    for (const auto& [section, key, expected] : kCases) {
        // The preset doubles as the marker for a missing key: "-" must come back in value together
        // with kIniNotFound.
        EXPECT_EQ(iniGetString(&mFile, section, key, value, "-"), *expected == '-' ? kIniNotFound : kNoError);
        EXPECT_EQ(value, expected);
    }
    // With a limit of 3, "last" is reported as too long but its first three characters are still
    // delivered.
    EXPECT_EQ(iniGetString(&mFile, "second", "e", value, {}, 3), kIniTooLong);
    EXPECT_EQ(value, "las");

    std::vector<std::string> names;
    (void)iniGetSectionNames(&mFile, names);
    // Names come in file order and in the file's spelling; the broken header is not among them.
    EXPECT_THAT(names, ElementsAre("First", "second"));
    (void)iniGetKeyNames(&mFile, "first", names);
    // The repeated key is listed twice, as b and B, although a look-up reaches only the first. The
    // exact match also shows that the section names from the call before were replaced, not added
    // to.
    EXPECT_THAT(names, ElementsAre("Key One", "b", "z", "B", "c"));
}

// Numbers may be hexadecimal or octal, and a value that is missing, unreadable or out of range
// leaves the caller's variable alone.
TEST_F(Ini, TypedValuesAreParsedAndAFailureKeepsThePreset) {
    Given("[s]\rhex=0x10\roct=010\rbig=70000\rminus=-1\rword=Off\rprefix=yesterday\rreal=+1.5e1\r");
    // Starts at 7, a number found nowhere in the file, so that the three failing calls can be seen
    // to leave it untouched.
    std::int32_t number = 7;
    // 70000 is a good number but lies outside the range 0 to 100 passed here.
    EXPECT_EQ(iniGetLong(&mFile, "s", "big", number, 0, 100), kIniBadValue);
    EXPECT_EQ(iniGetLong(&mFile, "s", "word", number), kIniBadValue);
    EXPECT_EQ(iniGetLong(&mFile, "s", "none", number), kIniNotFound);
    EXPECT_EQ(number, 7);
    (void)iniGetLong(&mFile, "s", "hex", number);
    EXPECT_EQ(number, 16);
    (void)iniGetLong(&mFile, "s", "oct", number);
    // The leading zero makes 010 octal, hence 8 and not 10.
    EXPECT_EQ(number, 8);

    // The range is checked on the full number before it is narrowed to 16 bits. 70000 passes the
    // limit of 70000 and is stored as 70000 - 65536 = 4464; -1 fails the lower limit and leaves
    // that 4464 in place.
    std::uint16_t word = 0;
    (void)iniGetUShort(&mFile, "s", "big", word, 0, 70000);
    EXPECT_EQ(iniGetUShort(&mFile, "s", "minus", word, 0, 70000), kIniBadValue);
    EXPECT_EQ(word, 4464);

    bool flag = false;
    (void)iniGetBool(&mFile, "s", "prefix", flag);
    // The flag is true by now because "yesterday" counts as a yes by its beginning. 70000 is no
    // truth value, so the flag has to stay true.
    EXPECT_EQ(iniGetBool(&mFile, "s", "big", flag), kIniBadValue);
    EXPECT_TRUE(flag);
    (void)iniGetBool(&mFile, "s", "word", flag);
    EXPECT_FALSE(flag);

    float real = 0;
    (void)iniGetReal(&mFile, "s", "real", real);
    // An exact comparison works here because 15 has an exact float representation.
    EXPECT_EQ(real, 15);
}

TEST_F(Ini, FilesThatAreNotSettingsAreRefused) {
    std::int32_t number = 0;
    // Nothing has called Given yet, so there is no file at all.
    EXPECT_EQ(iniGetLong(&mFile, "s", "k", number), kIniFileMissing);
    // A 0x1A byte is accepted as the last byte of a file, but here a carriage return follows it.
    // The zero bytes need a counted string, since a literal would end at the first one.
    const std::pair<std::string, Status> kCases[] = {
        {"[s]\x1A\r", kIniNotText}, {std::string(2, '\0'), kIniNotText}, {std::string(65536, ' '), kIniTooLong}};
    for (const auto& [text, error] : kCases) {
        Given(text);
        EXPECT_EQ(iniGetLong(&mFile, "s", "k", number), error);
    }
}

// Each row gives the file before, one edit and the whole file after, so a changed byte on any
// other line fails the row.
TEST_F(Ini, EditsTouchOnlyTheirOwnLines) {
    // A new section is set off by one blank line, added only if none is there. A new key goes
    // behind the section's last key and ahead of a trailing comment, and an unfinished last line
    // is closed first: "x=1" becomes "x=1\rk=v\r". Replacing a value keeps the key's spelling and
    // spacing, so " K =  old " turns into " K =v", and a change of case alone is still written.
    const struct {
        // A null value removes the key's line with its whole line end, a null key removes the
        // section up to the next header, and a null section empties the file.
        const char *before, *section, *key, *value, *after;
    } kCases[] = {
        {"", "s", "k", "v", "[s]\rk=v\r"},
        {"\r", "s", "k", "v", "[s]\rk=v\r"},
        {"[a]\rx=1\r", "s", "k", "v", "[a]\rx=1\r\r[s]\rk=v\r"},
        {"[a]\rx=1\r\r", "s", "k", "v", "[a]\rx=1\r\r[s]\rk=v\r"},
        {"[a]\r\nx=1\r\n\r\n", "s", "k", "v", "[a]\r\nx=1\r\n\r\n[s]\rk=v\r"},
        {"[s]\n K =  old \n;end\n", "s", "k", "v", "[s]\n K =v\n;end\n"},
        {"[s]\rk=sun\r", "s", "k", "Sun", "[s]\rk=Sun\r"},
        {"[s]\r\nx=1\r\n;c\r\n[t]\r\n", "s", "k", "v", "[s]\r\nx=1\r\nk=v\r;c\r\n[t]\r\n"},
        {"[s]\rx=1", "s", "k", "v", "[s]\rx=1\rk=v\r"},
        {"[s]\r k=1\r\nx=2\r", "s", "k", nullptr, "[s]\rx=2\r"},
        {"[a]\r[s]\rk=1\r;c\r[t]\r", "s", nullptr, nullptr, "[a]\r[t]\r"},
        {"[a]\r[s]\rk=1", "s", nullptr, nullptr, "[a]\r"},
        {"[s]\rk=1\r", nullptr, nullptr, nullptr, ""},
    };
    for (const auto& edit : kCases) {
        Given(edit.before);
        EXPECT_EQ(iniSetString(&mFile, edit.section, edit.key, edit.value), kNoError);
        EXPECT_EQ(OnDisk(), edit.after);
    }
}

// Each edit shifts the text behind it, so any remembered section position has to move along. The
// look-ups between the edits would otherwise land in the wrong place.
TEST_F(Ini, LookUpsAfterEditsFindSectionsWhereTheyNowAre) {
    Given("[a]\rx=1\r[b]\ry=2\r[A]\rz=3\r");
    // Turns every failure into "-", so one comparison covers both the status and the value.
    const auto valueOf = [this](const char* section, const char* key) {
        std::string value;
        return iniGetString(&mFile, section, key, value, "-") == kNoError ? value : "-";
    };
    // [a] and [A] are the same name to a look-up, and the first one wins. It has no z, and the
    // search does not go on to the second.
    EXPECT_EQ(valueOf("A", "z"), "-");
    EXPECT_EQ(valueOf("b", "y"), "2");

    // Lengthens [a], which pushes [b] and [A] further back in the text.
    ASSERT_EQ(iniSetString(&mFile, "a", "longer key", "moves every later section"), kNoError);
    EXPECT_EQ(valueOf("b", "y"), "2");
    ASSERT_EQ(iniSetString(&mFile, "b", "y", "a value longer than before"), kNoError);
    EXPECT_EQ(valueOf("a", "z"), "-");
    // With the first of the twin sections gone, the name a now leads to [A], where z is 3.
    ASSERT_EQ(iniSetString(&mFile, "a", nullptr, nullptr), kNoError);
    EXPECT_EQ(valueOf("a", "z"), "3");
    EXPECT_EQ(valueOf("B", "Y"), "a value longer than before");
    ASSERT_EQ(iniSetString(&mFile, "c", "k", "new"), kNoError);
    EXPECT_EQ(valueOf("c", "k"), "new");
    // Removing its only key leaves the header [b] standing.
    ASSERT_EQ(iniSetString(&mFile, "b", "y", nullptr), kNoError);
    EXPECT_EQ(valueOf("b", "y"), "-");
    EXPECT_EQ(valueOf("A", "z"), "3");
    EXPECT_EQ(OnDisk(), "[b]\r[A]\rz=3\r\r[c]\rk=new\r");
}

// Line ends and the 0x1A byte are refused in sections, keys and values, since they would be read
// back as structure and not as text.
TEST_F(Ini, TextThatWouldBreakTheFileChangesNothing) {
    Given("[s]\rk=v\r");
    EXPECT_EQ(iniSetString(&mFile, "s", "k", "a\r[evil]"), kIniBadValue);
    EXPECT_EQ(iniSetString(&mFile, "s", "k\n", "v"), kIniBadValue);
    EXPECT_EQ(iniWriteString(&mFile, "s\x1A", "k", "v"), kIniBadValue);
    // The file would hold 4 bytes of header, 2 of "k=", 65530 of value and 1 line end: 65537 in
    // all, more than the 65536 already refused on reading.
    EXPECT_EQ(iniSetString(&mFile, "s", "k", std::string(65530, 'x').c_str()), kIniTooLong);
    // The flush would bring out a refused edit that had stayed behind in memory.
    EXPECT_EQ(iniFlush(&mFile), kNoError);
    EXPECT_EQ(OnDisk(), "[s]\rk=v\r");
}

// Lets the first write step fail, then the second, and so on, until a save gets through without
// meeting the fault.
TEST_F(Ini, AFailedWriteKeepsTheOldFile) {
    // Group-readable permissions, which a save has to carry over to the new contents.
    constexpr auto kShared = static_cast<fs::perms>(0640);
    for (int nth = 1;; ++nth) {
        Given("[s]\rk=old\r");
        fs::permissions(mFile.native(), kShared);
        // Set up after Given, so that the fault strikes the save and not the preparation of the
        // file.
        const platform::WriteFault fault(nth);
        const Status result = iniSetString(&mFile, "s", "k", "new");
        // The save needed fewer steps than nth, so every step has had its turn at failing. This
        // last round did succeed, which is why "new" is on disk below.
        if (!fault.Struck()) break;
        EXPECT_EQ(result, kFileDiskFull);
        EXPECT_EQ(OnDisk(), "[s]\rk=old\r");
    }
    EXPECT_EQ(fs::status(mFile.native()).permissions(), kShared);
    // Only the settings file may remain in the folder; a leftover helper file from one of the
    // failed rounds would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(mFolder.Path()), {}), 1);
    ASSERT_EQ(mFile.setAttributes(kFileLocked), kNoError);
    EXPECT_EQ(iniSetString(&mFile, "s", "k", "locked"), kFileAccessRefused);
    EXPECT_EQ(OnDisk(), "[s]\rk=new\r");
}

// With write-through off, edits live in memory until it is turned on again. Reads likewise keep
// answering from memory until a reload is asked for.
TEST_F(Ini, ChangesWaitForWriteThroughAndOutsideChangesForAReload) {
    ASSERT_EQ(iniWriteString(&mFile, "s", "k", "1"), kNoError);
    int changes = 0;
    const iniNotifier notifier = iniOpenNotifier(&mFile, [&] { ++changes; });
    // The result is the earlier setting, so write-through was on to begin with.
    EXPECT_EQ(iniSetWriteThrough(&mFile, false), true);
    // The second "2" changes nothing and so must not notify again.
    for (const char* value : {"2", "2"}) ASSERT_EQ(iniSetString(&mFile, "s", "k", value), kNoError);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(OnDisk(), "[s]\rk=1\r");
    iniSetWriteThrough(&mFile, true);
    EXPECT_EQ(OnDisk(), "[s]\rk=2\r");

    test::WriteFile(mFile.native(), "[s]\rk=3\r");
    std::int32_t number = 0;
    (void)iniGetLong(&mFile, "s", "k", number);
    // The file says 3 by now, but the copy in memory still answers.
    EXPECT_EQ(number, 2);
    iniSetReloadFlag(&mFile, true);
    (void)iniGetLong(&mFile, "s", "k", number);
    EXPECT_EQ(number, 3);
    // The notifier was open when it counted the change above; by now it is no longer known.
    EXPECT_EQ(iniCloseNotifier(notifier), kIniBadNotifier);
}

// There is no file at first, and reading a missing value still succeeds: it gives 0 and not the 5
// set beforehand.
TEST_F(Ini, BoundValuesReadAsZeroWhenMissingAndWriteOnlyChanges) {
    CFG_LONG count(mFile, "s", "count", true);
    CFG_FLOAT pause(mFile, "s", "pause", true);
    (void)count.setValue(5, false);
    ASSERT_EQ(count.read(), kNoError);
    EXPECT_EQ(count.getValue(), 0);
    (void)pause.setValue(1.26F, false);
    EXPECT_EQ(count.save(false) + pause.save(false), kNoError);
    // The count was read as 0 and not changed since, so no line is written for it. The pause is
    // stored with one decimal, 1.26 becoming 1.3.
    EXPECT_EQ(OnDisk(), "[s]\rpause=1.3\r");
    ASSERT_EQ(pause.read(), kNoError);
    EXPECT_EQ(pause.getValue(), 1.3F);
}

// One character for each number up to the high number.
std::string Contents(const INI_LIST& list) {
    // Numbers without an item keep the dash, and an item shows the last letter of its path: /a at
    // 1, /c at 3 and /d at 4 give "a-cd". An item above the high number would make at() throw.
    std::string text(list.getHighNumber(), '-');
    list.forEachItem([&](const std::string& value, int number) { text.at(number - 1) = value.back(); });
    return text;
}

TEST_F(Ini, ListItemsMoveAndAreSaved) {
    // Removing or moving an item leaves a gap, while a shifting move closes up: taking 1 to 4 in
    // "a-cd" pulls the gap, c and d down by one, giving "-cda". Taking 4 to 1 pushes the others up
    // instead, giving "da-c". Number 6 is refused because the lists here stop at 5.
    const std::pair<std::function<void(INI_LIST&)>, const char*> kCases[] = {
        {[](INI_LIST&) {}, "a-cd"},
        {[](INI_LIST& list) { list.removeItem(1, false); }, "--cd"},
        {[](INI_LIST& list) { (void)list.setItem("/C", 3, false); }, "a-Cd"},
        {[](INI_LIST& list) { EXPECT_EQ(list.setItem("/f", 6, false), INI_LIST::kRefused); }, "a-cd"},
        {[](INI_LIST& list) { list.moveItem(1, 5, false); }, "--cda"},
        {[](INI_LIST& list) { (void)list.moveItemShifting(1, 4, false); }, "-cda"},
        {[](INI_LIST& list) { (void)list.moveItemShifting(4, 1, true); }, "da-c"},
    };
    for (const auto& [edit, expected] : kCases) {
        Given("[Pages]\rPage_highnumber=4\rPage1=/a\rPage3=/c\rPage4=/d\rPage5=\r");
        INI_LIST list(mFile, "Pages", "Page", true, 5, false);
        edit(list);
        EXPECT_EQ(list.save(false), kNoError);
        EXPECT_FALSE(list.isDirty());
        // A second list is built from the settings, so this compares what was saved and not what
        // the edited list remembers.
        EXPECT_EQ(Contents(INI_LIST(mFile, "Pages", "Page", true, 5, false)), expected);
    }
    Given("\x1A\x1A");
    // The constructor has no status to return, so a file that is not text ends in a thrown 16-bit
    // number.
    EXPECT_THROW(INI_LIST(mFile, "Pages", "Page", true, 5, false), std::int16_t);
}

TEST_F(Ini, AListThatCouldNotBeSavedSaysSoAndTriesAgain) {
    for (const bool writeMode : {false, true}) {
        Given("");
        // A limit of 0 does not keep item 1 out, so it stands for no limit.
        INI_LIST list(mFile, "Pages", "Page", true, 0, writeMode);
        (void)list.setItem("/a", 1, false);
        {
            // Every write fails from the first one on, until the fault goes out of scope at the
            // closing brace. Only then can the second save succeed.
            const platform::WriteFault fault(1, std::errc::no_space_on_device,
                                             platform::WriteFault::Duration::kFromThenOn);
            EXPECT_EQ(list.save(false), kFileDiskFull);
        }
        // The list must stay dirty after a failure, or the next save would have nothing to do.
        EXPECT_TRUE(list.isDirty());
        EXPECT_EQ(list.save(false), kNoError);
        EXPECT_EQ(OnDisk(), "[Pages]\rPage_highnumber=1\rPage1=/a\r");
    }
}

// A stored path is searched for the name of the folder the project lies in now, and what follows
// that name is attached to the present folder.
TEST_F(Ini, ListPathsFollowAProjectThatWasMoved) {
    const fs::path art = mFolder / "new/Kids Art";
    test::WriteFile(
        art / "Show.cnp",
        "[P]\rP_highnumber=3\rP1=/Kids Art/a.crn\rP2=/home/gone/Kids Art/b.crn\rP3=/home/gone/Lost/c.crn\r");
    const INI_LIST list(tFilePath(art / "Show.cnp"), "P", "P", true, 0, false);
    // "/Kids Art/a.crn" becomes a.crn in the present Kids Art folder. Neither picture exists on
    // disk, so the repair does not depend on finding the file.
    EXPECT_EQ(list.findItem(1)->value, art / "a.crn");
    EXPECT_EQ(list.findItem(2)->value, art / "b.crn");
    // No part of this path is called Kids Art, so it stays as stored.
    EXPECT_EQ(list.findItem(3)->value, "/home/gone/Lost/c.crn");
    EXPECT_TRUE(list.pathsRepaired());
}

}  // namespace
