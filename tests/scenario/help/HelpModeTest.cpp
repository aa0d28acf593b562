/*
 * Checks where a help balloon goes, which sound an explanation cues, and how help mode begins,
 * explains and ends. The balloon test is plain geometry over made-up shape sizes, while the others
 * drive the application inside Run with clicks, mouse moves and messages. Some state outlives a
 * single step: RShapeInfo remembers the side it last took, and the tool sounds setting belongs to
 * the application, so the tests set these before relying on them.
 */
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/help/RHelpManager.h"
#include "Tintora/application/help/RScriptComposer.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "tests/scenario/help/HelpSteps.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;
using namespace std::chrono_literals;

class FixedShapes : public IShapeIndexSize {
public:
    // The bounds match the shape numbers in the cases below: tails 10 to 13 are 40 by 40, bodies
    // 14 to 18 are 290 by 112, and texts from 24 up are 220 by 48.
    bool GetShapeSize(int shape, Size& size) const override {
        size = shape < 14 ? Size{40, 40} : shape < 19 ? Size{290, 112} : Size{220, 48};
        return true;
    }
};

TEST(HelpBalloon, TurnsAwayFromTheEdgeAndKeepsThatSide) {
    const FixedShapes shapes;
    const Rect screen{0, 0, 800, 600};
    struct Case {
        Rect target;
        std::size_t length;
        int tail, body, text;
        Rect bodyRect;
        Point tailOffset;
    };
    // A corner of the body sits on the target's centre. For the third case that is (700, 100): 700
    // + 290 passes the right edge at 800, so the body goes left, from 410 to 700, and the tail
    // moves 290 - 40 = 250 along it. A longer text picks a higher body shape, with 44 still giving
    // 14 and 45 giving 15, and the text shape is the body's plus 10.
    const Case cases[] = {
        {{90, 90, 110, 110}, 44, 10, 14, 24, {100, 100, 390, 212}, {0, 0}},
        {{90, 90, 110, 110}, 45, 10, 15, 25, {100, 100, 390, 212}, {0, 0}},
        {{690, 90, 710, 110}, 10, 12, 14, 24, {410, 100, 700, 212}, {250, 0}},
        // The side taken last is tried first.
        {{290, 90, 310, 110}, 10, 12, 14, 24, {10, 100, 300, 212}, {250, 0}},
        {{690, 540, 710, 560}, 10, 13, 14, 24, {410, 438, 700, 550}, {250, 72}},
        {{90, 540, 110, 560}, 215, 11, 18, 28, {100, 438, 390, 550}, {0, 72}},
    };
    // The side is shared by all RShapeInfo objects, so it needs a known start, and the cases must
    // stay in this order.
    RShapeInfo::SetLastOrientation(RShapeInfo::kTailRightAndDown);
    for (const Case& c : cases) {
        const RShapeInfo info(shapes, screen, c.length, c.target);
        EXPECT_EQ(info.GetTailShape(), c.tail) << c.target.left << "," << c.target.top;
        EXPECT_EQ(info.GetBodyShape(), c.body);
        EXPECT_EQ(info.GetTextShape(), c.text);
        EXPECT_EQ(info.GetBodyRect(), c.bodyRect) << c.target.left << "," << c.target.top;
        EXPECT_EQ(info.GetTailOffset(), c.tailOffset);
        // The text is centred in the body: (290 - 220) / 2 = 35 and (112 - 48) / 2 = 32.
        EXPECT_EQ(info.GetTextOffset(), (Point{35, 32}));
    }
}

// The sound ids that the explanation's sound steps now cue.
std::vector<int> ExplanationSounds() {
    std::vector<int> sounds;
    // The same id that the test below gives to RScriptComposer, so this reads what was composed
    // last.
    const std::optional<vdFrameRecord> record = vdFindFrameRecord(20001);
    if (!record) return sounds;
    record->forEachCommand([&](const vdFrameRecord::Command& command) {
        // The operand is relative to the record's animation id. The sum is cut to 16 bits, so -1
        // comes out as 0xFFFF, the value expected when tool sounds are off.
        if (command.op == vdFrameRecord::Op::kSound)
            sounds.push_back(static_cast<std::uint16_t>(record->operand(command, 0) + record->animationId()));
    });
    return sounds;
}

TEST_F(Scenario, AnExplanationSoundsItsOwnSoundTheSoundOfItsNumberOrNone) {
    Run([] {
        App().GetHelpManager().PrepareExtendedHelp();
        GlobalUserSettings& settings = *App().GetGlobalUserSettings();
        struct Case {
            int helpId;
            bool toolSounds;
            int sound;
        };
        // 16 has a sound of its own; 41 has words but no sound, so the sound of its number plays.
        for (const Case& c : {Case{16, true, 24000}, Case{41, true, 41}, Case{16, false, 0xFFFF}}) {
            settings.toolSounds = c.toolSounds;
            RScriptComposer composer(c.helpId, {100, 100, 120, 120}, 20001);
            ASSERT_TRUE(composer.Compose()) << c.helpId;
            const std::vector<int> sounds = ExplanationSounds();
            // With an empty list the loop below would check nothing and pass.
            ASSERT_FALSE(sounds.empty());
            for (const int sound : sounds) EXPECT_EQ(sound, c.sound) << c.helpId << " " << c.toolSounds;
        }
        settings.toolSounds = true;
    });
}

TEST_F(Scenario, HelpModeExplainsWhatIsPointedAtUntilAClick) {
    Run([] {
        // Noted before the mode begins, because leaving it must bring back this value and not
        // simply allow undo.
        const bool undoWas = App().GetUndoManager().IsUndoAllowed();
        Click("Help");
        Wait();
        ASSERT_TRUE(InHelpMode());
        EXPECT_FALSE(App().GetUndoManager().IsUndoAllowed());

        MoveMouse(BoundsOf("Fill").Center());
        Wait(100ms);
        EXPECT_EQ(Explanation(), "Click inside a shape to fill it with color.");
        if (const char* folder = std::getenv("SCENARIO_SHOTS")) SaveScreenshot(std::string(folder) + "/HelpMode.png");
        // A button without words of its own is explained by its hint.
        MoveMouse(BoundsOf("Pen").Center());
        Wait(100ms);
        EXPECT_FALSE(Explanation().empty());
        // Being different from Fill's words shows that the balloon followed the mouse and did not
        // keep its old text.
        EXPECT_NE(Explanation(), "Click inside a shape to fill it with color.");
        MoveMouse(OnCanvas(300, 200));
        Wait(100ms);
        EXPECT_EQ(Explanation(), "");

        // The click that ends the mode does nothing else.
        const Pixel before = PixelAt(OnCanvas(300, 200));
        Click(OnCanvas(300, 200));
        Wait();
        EXPECT_FALSE(InHelpMode());
        EXPECT_EQ(PixelAt(OnCanvas(300, 200)), before);
        EXPECT_EQ(App().GetUndoManager().IsUndoAllowed(), undoWas);
        // The same place does take paint once the mode is over; without this, the unchanged pixel
        // above could just mean that drawing never works there.
        Drag(OnCanvas(300, 200), OnCanvas(400, 200));
        EXPECT_NE(PixelAt(OnCanvas(350, 200)), before);
    });
}

TEST_F(Scenario, HelpModeCanBeForbiddenWithoutEndingIt) {
    Run([] {
        Click("Help");
        MoveMouse(OnCanvas(300, 200));
        Wait();
        // The last value forbids explanations when 0 and allows them when 1. The mode itself goes
        // on either way.
        App().Receive({AppMessage::kAllowExtendedHelp, {}, 0});
        MoveMouse(BoundsOf("Fill").Center());
        Wait(100ms);
        EXPECT_TRUE(InHelpMode());
        EXPECT_EQ(Explanation(), "");
        App().Receive({AppMessage::kAllowExtendedHelp, {}, 1});
        // One pixel off the centre, where the mouse already is, so that it really moves.
        MoveMouse(BoundsOf("Fill").Center() + Point{1, 1});
        Wait(100ms);
        EXPECT_FALSE(Explanation().empty());
        // Escape ends the mode as a click does.
        PressKey(platform::Key::kEscape);
        Wait();
        EXPECT_FALSE(InHelpMode());
    });
}

}  // namespace
}  // namespace test
