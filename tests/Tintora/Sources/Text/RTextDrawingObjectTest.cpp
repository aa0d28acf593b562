/*
 * Draws labels from a property list into an off-screen picture and finds out where their ink lies.
 * A drawer owner supplies the default font and the label dictionaries of one section, and also
 * creates objects that live no longer than it does. The last test walks through the property list
 * that ships with the program and checks each label's words and font.
 */
#include "Tintora/Sources/Text/RTextDrawingObject.h"

#include <gtest/gtest.h>

#include "Tintora/Sources/Text/RTextDrawerOwner.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "tests/support/DriverRig.h"

namespace Tintora {
namespace {

using platform::Value;
using Array = Value::Array;
using Dictionary = Value::Dictionary;

constexpr Rect kBox{0, 0, 200, 100};
constexpr Pixel kRed = 0xFF0000;
constexpr Pixel kBlue = 0x0000FF;

// Builds a property list of the shape the owner expects: default font entries beside one section
// of labels. Numbers are given as strings. "Plain" relies on the defaults, "Own" brings its own
// font, and "Colourless" has only two of the three colours.
Value TextObjects() {
    // The third colour lacks its blue part on purpose.
    const Array colors{Array{"255", "0", "0"}, Array{"0", "0", "255"}, Array{"9", "9"}};
    const Dictionary labels{{"Plain", Dictionary{{"text", "Cancel"}, {"colors", colors}, {"scriptId", "0"}}},
                            {"Own", Dictionary{{"text", "HI"},
                                               {"colors", colors},
                                               {"fontName", "Andika"},
                                               {"fontSize", "30"},
                                               {"fontStyle", "1"},
                                               {"textAlignment", "4"},
                                               {"scriptId", "77"}}},
                            {"Colourless", Dictionary{{"text", "HI"}, {"colors", Array{colors[0], colors[1]}}}}};
    return Dictionary{
        {"defaultFontName", "Andika"}, {"defaultFontSize", "24"}, {"defaultFontStyle", "1"}, {"Test", labels}};
}

// Where drawing the label leaves pixels of that colour.
Rect Inked(RTextDrawingObject label, Pixel color) {
    const dcOwnedPort port(kBox.GetSize());
    // White is none of the colours searched for, so untouched background never counts as ink.
    port.pixels().Fill(0xFFFFFFFF);
    const dcPortScope scope(port);
    label.SetRect(kBox);
    label.Draw();
    Rect inked;
    for (int y = 0; y < kBox.bottom; ++y)
        for (int x = 0; x < kBox.right; ++x)
            if (RgbOf(port.pixels().At(x, y)) == color) inked = inked.Union(Rect::At({x, y}, {1, 1}));
    return inked;
}

TEST(RTextDrawingObject, DrawsInItsCurrentColourWhereItsAlignmentSays) {
    RTextDrawerOwner owner("Test", TextObjects());
    RTextDrawingObject plain(owner.GetTextObjectDict("Plain"), &owner);
    const Rect centred = Inked(plain, kRed);
    // The box is 200 by 100, so its middle is (100, 50). The tolerance allows for the uneven
    // shapes of the letters.
    EXPECT_NEAR(centred.Center().x, 100, 4);
    EXPECT_NEAR(centred.Center().y, 50, 6);
    // The incomplete third colour reads as black.
    EXPECT_EQ(plain.GetColor2(), kDcBlack);

    plain.SelectColor(1);
    plain.SetOffset({7, -5});
    // The same label in blue must cover the same area, moved by exactly the offset.
    EXPECT_EQ(Inked(plain, kBlue), centred.Offset(7, -5));

    const Rect corner = Inked({owner.GetTextObjectDict("Own"), &owner}, kRed);
    // Alignment 4 puts the short text into the top right corner: in the last quarter across and
    // the upper half down.
    EXPECT_GT(corner.left, 150);
    EXPECT_LT(corner.bottom, 50);
}

TEST(RTextDrawingObject, DrawsNothingWithoutColoursOrAFont) {
    RTextDrawerOwner owner("Test", TextObjects());
    EXPECT_TRUE(Inked({owner.GetTextObjectDict("Colourless"), &owner}, 0).IsEmpty());

    Value incomplete = TextObjects();
    // One missing default entry is enough to leave "Plain" without a font, as it names none
    // itself.
    incomplete.Remove("defaultFontStyle");
    RTextDrawerOwner fontless("Test", incomplete);
    EXPECT_TRUE(Inked({fontless.GetTextObjectDict("Plain"), &fontless}, kRed).IsEmpty());
}

TEST(RTextDrawerOwner, ItsObjectsAndFontsGoWithIt) {
    // Declared before the owner, so it is still there when the owner's objects are removed.
    test::DriverRig rig;
    auto owner = std::make_unique<RTextDrawerOwner>("Test", TextObjects());
    // "Plain" has scriptId 0 and yields no object; "Own" passes its 77 on as the animation number.
    EXPECT_EQ(owner->CreateTextObject("Plain"), nullptr);
    EXPECT_EQ(owner->CreateTextObject("Unknown"), nullptr);
    const vObject* object = owner->CreateTextObject("Own");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->animationId, 77);
    EXPECT_EQ(object->textObject->GetText(), tString("HI"));

    // Both numbers are copied out now, because the object may not be touched once the owner is
    // gone.
    const int id = object->id;
    const dcFontID font = object->textObject->GetFont();
    // The label's font is one of its own, so its removal below is not just that of the default
    // font.
    EXPECT_NE(font, owner->GetDefaultFont());
    owner.reset();
    EXPECT_EQ(vdFindObject(id), nullptr);
    // Deleting the font again fails, which shows that the owner already did it.
    EXPECT_EQ(dcDeleteFont(font), kDcBadFont);
}

TEST(RTextDrawerOwner, EveryShippedLabelShowsWordsAndHasAFont) {
    const Value textObjects = LoadBundlePropertyList("TextObjects.plist");
    ASSERT_TRUE(textObjects.IsDictionary());
    int labels = 0;
    for (const auto& [section, dictionary] : textObjects.AsDictionary()) {
        // Entries such as the default font name lie beside the sections and are passed over.
        if (!dictionary.IsDictionary()) continue;
        RTextDrawerOwner owner(section, textObjects);
        for (const auto& [name, label] : dictionary.AsDictionary()) {
            // The text entry is a key into the translated strings. If the label shows the key
            // itself, no translation was found.
            const std::string key = label["text"].AsString();
            const RTextDrawingObject drawn(label, &owner);
            EXPECT_NE(drawn.GetText(), tString(key)) << section << '.' << name << " shows its key";
            EXPECT_NE(drawn.GetFont(), 0) << section << '.' << name;
            ++labels;
        }
    }
    // Without this count, a list with no labels would pass unnoticed.
    EXPECT_GT(labels, 0);
}

}  // namespace
}  // namespace Tintora
