#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "Tintora/Sources/Interface/widgets/voTextEdit.h"
#include "Tintora/Sources/Text/spelling/SpellCheckerBridge.h"
#include "Tintora/Sources/Text/spelling/SpellCheckerDialog.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/UndoManager.h"
#include "platform/events/TestDriver.h"
#include "tests/support/scenario/Scenario.h"

namespace Tintora {
namespace {

using namespace test;
using Spelling = Scenario;
using Marks = std::vector<WordSpellInfo>;

const Rect kFrame{150, 100, 400, 300};

struct PageText : voTextEdit {
    PageText() {
        SetTextObjectMode(true);
        Init(kFrame, {"Andika", 24, EditorTextStyle::kBold, kDcBlack}, 0);
        Editor::Activate();
    }
    void Write(std::u16string_view text) {
        for (const char16_t letter : text) TextInput({&letter, 1});
        Wait(50ms);
    }
    void Choose(int offset, std::string_view item) {
        platform::AnswerNextPopUpMenu(item);
        Do([&] { SpellingMenu(CaretPointAt(offset)); });
    }
};

int CountRedPixels() {
    const platform::Image shot = Screenshot(kFrame);
    int count = 0;
    for (int y = 0; y < shot.GetSize().height; ++y)
        for (int x = 0; x < shot.GetSize().width; ++x) count += RgbOf(shot.View().At(x, y)) == 0xFF0000;
    return count;
}

template <typename Widget>
Widget& InDialog() {
    return *QApplication::activeModalWidget()->findChild<Widget*>();
}

void Press(const char* title) {
    for (QPushButton* button : QApplication::activeModalWidget()->findChildren<QPushButton*>())
        if (button->text() == title) button->click();
    Wait(50ms);
}

TEST_F(Spelling, AWordGetsItsDotsOnceItIsFinished) {
    Run([] {
        PageText text;
        text.Write(u"I don’t see 3 frogz");
        EXPECT_EQ(CountRedPixels(), 0);
        text.Write(u"! A q elefant ");
        EXPECT_EQ(text.CheckAllSpelling(), (Marks{{14, 19}, {25, 32}}));
        EXPECT_GT(CountRedPixels(), 80);
        Menu("Check Spelling as You Type");
        Wait(50ms);
        EXPECT_EQ(CountRedPixels(), 0);
    });
}

TEST_F(Spelling, TheMenuReplacesIgnoresAndLearnsAndOnlyLearningLasts) {
    Run([] {
        PageText text;
        text.Write(u"my freind Zuzia Blorp ");
        text.Choose(5, "friend");
        EXPECT_EQ(text.CopyTextUTF8(), "my friend Zuzia Blorp ");
        text.Choose(12, "Learn Spelling");
        text.Choose(18, "Ignore Spelling");
        EXPECT_EQ(text.CheckAllSpelling(), Marks());
        App().GetUndoManager().Undo();
        Wait(50ms);
        EXPECT_EQ(text.CheckAllSpelling(), (Marks{{3, 9}}));
    });
    Run([] {
        PageText text;
        text.Write(u"Zuzia Blorp ");
        EXPECT_EQ(text.CheckAllSpelling(), (Marks{{6, 11}}));
    });
}

TEST_F(Spelling, TypingWorksWithoutADictionaryOrTheBundle) {
    Run({.user = ""}, [&] {
        SpellCheckerBridge missing(Home() / "QNDXSpellChecker.bundle");
        EXPECT_FALSE(missing.Bind());
        EXPECT_EQ(missing.CheckSpellingOfString(u"frogz", 0).length, 0u);
        EXPECT_TRUE(missing.GuessesForWord(u"frogz").empty());
    });
    Run([&] {
        setenv("DICPATH", Home().c_str(), 1);
        PageText text;
        text.Write(u"frogz ");
        EXPECT_EQ(text.CopyTextUTF8(), "frogz ");
        EXPECT_EQ(text.CheckAllSpelling(), Marks());
        EXPECT_FALSE(SpellCheckerBridge::Shared().IsLearnWordAvailable());
    });
}

TEST(SpellCheckerBundle, SearchesFromAnOffsetAndWrapsOnRequest) {
    SpellCheckerBridge& speller = SpellCheckerBridge::Shared();
    const std::u16string text = u"a frogz, 'hops' away";
    EXPECT_EQ(speller.CheckSpellingOfString(text, 0).location, 2u);
    EXPECT_EQ(speller.CheckSpellingOfString(text, 4).length, 0u);
    EXPECT_EQ(speller.CheckSpellingOfString(text, 400).length, 0u);
    std::int32_t words = 0;
    EXPECT_EQ(speller.CheckSpellingOfStringWithOptions(text, 7, "en_US", true, &words).length, 5u);
    EXPECT_EQ(words, 4);
}

TEST_F(Spelling, TheDialogWalksThroughEveryText) {
    Run([] {
        std::vector<std::u16string> texts{u"a elefant and frogz", u"all is well", u"hi Zuzia"};
        std::size_t current = 0;
        bool ended = false;
        SpellCheckerDialog dialog(
            [&](const std::u16string&, const std::u16string& word, int location, int length) {
                texts[current].replace(location, length, word);
                return true;
            },
            [](int, int) {}, [&] { return ++current < texts.size() ? std::optional(texts[current]) : std::nullopt; });
        ASSERT_TRUE(dialog.SetText(texts[0]));
        Do([&] {
            dialog.Run();
            ended = true;
        });
        const auto guesses = InDialog<QListWidget>().findItems("elephant", Qt::MatchExactly);
        ASSERT_EQ(guesses.size(), 1);
        InDialog<QListWidget>().setCurrentItem(guesses.front());
        Press("Change");
        Press("Done");
        Answer("Continue");
        EXPECT_EQ(InDialog<QLineEdit>().text(), "frogz");
        Press("Leave It");
        InDialog<QLineEdit>().setText("Zuzia");
        Press("Learn It");
        Press("Done");
        EXPECT_TRUE(ended);
        EXPECT_EQ(texts[0], u"a elephant and frogz");

        SpellCheckerDialog again({}, {});
        ASSERT_TRUE(again.SetText(texts[2]));
        Do([&] { again.Run(); });
        EXPECT_THAT(AlertText(), testing::HasSubstr("spelled right"));
        Answer("OK");
    });
}

}  // namespace
}  // namespace Tintora
