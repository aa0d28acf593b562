/*
 * Sends values through the XML and binary forms and back, compares the results with Python's
 * reader and with text joined from single items, and checks that damaged input is refused. Most
 * tests share one sample dictionary, and the last reads it through the accessors with their
 * fallbacks.
 */
#include "platform/base/PropertyList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace platform {
namespace {

// Built anew on each call. The date counts seconds from the start of 2001, so 86400 is 2 January
// 2001, as Python prints it below.
Value EveryKind() {
    return Value::Dictionary{{"name", "Zoë <&>"},
                             {"count", -3},
                             {"on", true},
                             {"ratio", 0.25},
                             {"data", Bytes{0, 255}},
                             {"when", Value::Date{86400}},
                             {"list", Value::Array{1, "", Bytes{}, Value::Dictionary{}}}};
}

TEST(PropertyList, BothFormatsKeepEveryKindAndPythonReadsThem) {
    const test::TemporaryFolder folder;
    for (const auto format : {PropertyListFormat::kXml, PropertyListFormat::kBinary}) {
        const Bytes stored = SerializePropertyList(EveryKind(), format);
        EXPECT_TRUE(ParsePropertyList(stored) == EveryKind());

        test::WriteFile(folder / "a.plist", stored);
        // ascii() escapes the ë, so the output does not depend on the encoding that Python prints
        // in.
        const char* script =
            "import plistlib, sys; p = plistlib.load(open(sys.argv[1], 'rb'));"
            "print(ascii(p['name']), p['count'], p['data'].hex(), p['when'])";
        EXPECT_EQ(test::RunProgram("/usr/bin/python3", {"-c", script, folder / "a.plist"}).output,
                  "'Zo\\xeb <&>' -3 00ff 2001-01-02 00:00:00\n");
    }
}

// The library would stop the program on a key or a text that holds a NUL.
TEST(PropertyList, ABinaryListWithANulInAKeyOrATextIsRefused) {
    // The X holds the place of the NUL, so overwriting one byte leaves the recorded lengths right.
    // The third text has a letter outside ASCII, which the binary format stores as UTF-16, so
    // there the NUL is a two-byte unit.
    for (const Value& list : {Value(Value::Dictionary{{"aXb", 1}}), Value(Value::Array{"cXd"}),
                              Value(Value::Dictionary{{"k", "Zo\u00eb X"}})}) {
        Bytes stored = SerializePropertyList(list, PropertyListFormat::kBinary);
        ASSERT_TRUE(ParsePropertyList(stored) == list);
        const auto marked = std::ranges::find(stored, 'X');
        ASSERT_NE(marked, stored.end());
        *marked = 0;
        EXPECT_FALSE(ParsePropertyList(stored));
    }
}

TEST(PropertyList, DamagedDataIsRefused) {
    for (const auto format : {PropertyListFormat::kXml, PropertyListFormat::kBinary}) {
        const Bytes stored = SerializePropertyList(EveryKind(), format);
        // Half of the XML lacks its closing tags, and half of the binary form lacks the trailer
        // that stands at its end.
        EXPECT_FALSE(ParsePropertyList(ByteSpan(stored).first(stored.size() / 2)));
    }
    EXPECT_FALSE(ParsePropertyList(AsBytes("not a property list")));
    EXPECT_FALSE(ParsePropertyList({}));
}

// Each item's text stands in the whole as it is, so that the whole can be written from items kept as their texts.
TEST(PropertyList, ADictionaryWrittenAnItemAtATimeGivesTheBytesOfTheWholeAndEachItemParsesBack) {
    // 300 bytes become 400 base64 characters in the XML, so a long item is covered too.
    const Bytes page(300, 0x5A);
    const Value kDictionaries[] = {
        Value::Dictionary{},
        Value::Dictionary{{"Loginless", 1}},
        Value::Dictionary{{"Mia", EveryKind()},
                          {"<Leo & Zoë>", Value::Dictionary{{"a&b", Value::Array{EveryKind(), "x\n\t<key>y</key>"}}}},
                          {"empty", Value::Dictionary{}},
                          {"page", page},
                          {"ratio", 0.1}},
    };
    const XmlDictionaryText& frame = GetXmlDictionaryText();
    for (const Value& dictionary : kDictionaries) {
        std::string joined = frame.head;
        for (const auto& [key, value] : dictionary.AsDictionary()) {
            const std::string item = SerializeDictionaryItem(key, value);
            EXPECT_EQ(ParseDictionaryItem(item), value) << key;
            joined += item;
        }
        // An empty dictionary has a text of its own and is not head and tail put together.
        joined = dictionary.AsDictionary().empty() ? frame.empty : joined + frame.tail;
        EXPECT_EQ(joined, AsText(SerializePropertyList(dictionary)));
    }
    // A null value gives no text, so such an item simply drops out of the joined whole.
    EXPECT_EQ(SerializeDictionaryItem("gone", Value()), "");
    const std::string two = SerializeDictionaryItem("a", 1) + SerializeDictionaryItem("b", 2);
    EXPECT_FALSE(ParseDictionaryItem(two));
    EXPECT_FALSE(ParseDictionaryItem(""));
}

TEST(Value, MissingAndMistypedValuesGiveTheFallback) {
    const Value value = EveryKind();
    // A missing key gives a value that can be indexed again, so the whole chain ends in the
    // fallback without a check at each step.
    EXPECT_EQ(value["absent"]["deeper"].At(7).AsInt(5), 5);
    EXPECT_EQ(value["name"].AsInt(5), 5);
    EXPECT_EQ(value["count"].AsString("none"), "none");
    EXPECT_TRUE(value["count"].AsBool());
    // A number too large for the integer is held at the limit and does not wrap.
    EXPECT_EQ(Value(1e300).AsInt(), INT32_MAX);
}

}  // namespace
}  // namespace platform
