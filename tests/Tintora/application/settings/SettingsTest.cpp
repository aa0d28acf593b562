/*
 * Checks that a user's stored settings are read ahead of the registered defaults, and that reading
 * one value doesn't copy the others. Both tests store a sample dictionary through SetAppPreference
 * and read it back through CopyUserSettingsValue, with a section alone or with a section and a
 * key. The first compares values, the second counts the bytes that new hands out during a read.
 */
#include <gtest/gtest.h>

#include "Tintora/application/settings/Settings.h"
#include "platform/files/Preferences.h"
#include "tests/support/GuardedHeap.h"
#include "tests/support/HeapGrowth.h"

namespace Tintora {
namespace {

using platform::Value;

Value Painter(const std::string& name) {
    Value::Array recent;
    for (int page = 0; page < 10; ++page)
        recent.emplace_back("/home/family/Documents/Crayonia/" + name + "/My Pictures/Page " + std::to_string(page));
    return Value::Dictionary{{"Background Color", 14},
                             {"Recent Pages", recent},
                             {"GlobalUser", Value::Dictionary{{"ABCString", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}}},
                             {"PencilPanel", Value::Dictionary{{"0", "0"}, {"1", "1"}, {"2", "18458"}}}};
}

// Stored settings stand for the user's whole dictionary: a key that they lack reads as missing, not as its default.
TEST(UserSettings, AValueComesFromTheStoredSettingsElseFromTheDefaultsOfAUserNotStored) {
    // Mia's defaults differ from her stored settings on purpose. Wallpaper and PencilPanel "5"
    // exist only here, so a read that fell through to the defaults would give 2 or "5" instead of
    // an empty value. Leo has nothing stored and gets his defaults.
    RegisterPreferenceDefaults(Value::Dictionary{
        {"Mia",
         Value::Dictionary{
             {"Background Color", 3}, {"Wallpaper", 2}, {"PencilPanel", Value::Dictionary{{"0", "9"}, {"5", "5"}}}}},
        {"Leo", Value::Dictionary{{"Background Color", 3}, {"PencilPanel", Value::Dictionary{{"5", "5"}}}}}});
    SetAppPreference(Painter("Mia"), "Mia");
    struct Case {
        const char* user;
        const char* section;
        const char* key;
        Value expected;
    };
    const Case kCases[] = {
        {"Mia", "Background Color", nullptr, 14},
        {"Mia", "Wallpaper", nullptr, {}},
        {"Mia", "PencilPanel", "0", "0"},
        {"Mia", "PencilPanel", "5", {}},
        {"Mia", "Missing", "0", {}},
        {"Leo", "Background Color", nullptr, 3},
        {"Leo", "PencilPanel", "5", "5"},
        {"Leo", "Wallpaper", nullptr, {}},
        {"Zoë", "Background Color", nullptr, {}},
        {"", "Background Color", nullptr, {}},
    };
    // Then again once Mia's settings are held only as their text, as they are when others have logged in since.
    for (const char* when : {"read last", "after others"}) {
        for (const Case& test : kCases) {
            const Value read = test.key ? CopyUserSettingsValue(test.user, test.section, test.key)
                                        : CopyUserSettingsValue(test.user, test.section);
            EXPECT_EQ(read, test.expected)
                << when << ": " << test.user << " " << test.section << " " << (test.key ? test.key : "");
        }
        // Each other user is stored and read, so Mia is no longer the last one read when the
        // second pass repeats the same cases.
        for (const char* other : {"Ava", "Ben", "Cleo"}) {
            SetAppPreference(Painter(other), other);
            EXPECT_EQ(CopyUserSettingsValue(other, "Background Color"), Value(14));
        }
    }
}

// Settings are read many times a second, by every panel that is drawn.
TEST(UserSettings, AReadCopiesOnlyTheValueRead) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    // One read goes before the counting, so that work done only on a first read isn't charged to
    // the measured ones.
    SetAppPreference(Painter("Mia"), "Mia");
    (void)CopyUserSettingsValue("Mia", "Background Color");
    const auto given = [](const auto& read) {
        const std::size_t before = test::BytesGivenByNew();
        const Value value = read();
        return test::BytesGivenByNew() - before;
    };
    // This dictionary is the yardstick: a read may allocate as much as copying the same value
    // straight out of it, and no more. The number 14 and the short string "18458" must cost
    // nothing, while the long string and the array of ten paths cost their own copy.
    const Value mia = Painter("Mia");
    EXPECT_EQ(given([] { return CopyUserSettingsValue("Mia", "Background Color"); }), 0U);
    EXPECT_EQ(given([] { return CopyUserSettingsValue("Mia", "PencilPanel", "2"); }), 0U);
    EXPECT_EQ(given([] { return CopyUserSettingsValue("Mia", "GlobalUser", "ABCString"); }),
              given([&] { return mia["GlobalUser"]["ABCString"]; }));
    EXPECT_EQ(given([] { return CopyUserSettingsValue("Mia", "Recent Pages"); }),
              given([&] { return mia["Recent Pages"]; }));
}

}  // namespace
}  // namespace Tintora
