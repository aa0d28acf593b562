// One recorded stroke replayed through a tool with nothing of the program around it: no session, no easel and no
// window. The tool paints into a picture of the replay's own, handed to it in its context with a seeded chance and
// sounds that nobody hears, while the test clock runs the stroke's time.
#pragma once

#include <memory>
#include <vector>

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/document/pages/RDocumentTransformer.h"
#include "Tintora/tools/framework/RTool.h"
#include "Tintora/tools/framework/ToolContext.h"
#include "Tintora/tools/framework/ToolSounds.h"
#include "platform/graphics/Image.h"
#include "platform/system/Clock.h"

namespace Tintora {
class ContentArchive;
class vdAnimationStore;
class GameFileMgr;
class REraser;
}  // namespace Tintora

namespace test {

// In layout coordinates. Each point after the first is one poll of the mouse, `step` after the one before.
struct RecordedStroke {
    std::vector<Point> points;
    platform::Duration step{};
    Tintora::ToolSettings settings;
    dcColor colour = kDcBlack;
    Tintora::ToolModifiers keys;
    // A voice brush hears this band at each poll.
    int band = 0;
};

// The curve of the every-tool test, from the canvas's corner: a wave down and to the right, 16 ms a poll.
RecordedStroke TheStroke(const Rect& canvas, const dcColor& colour = {200, 30, 60});

// The tools that no table makes but a panel does, with what their panel gives them (a pen for a shape or a cut, the
// first stamp of the first set, the first roller's pattern); the others by their number. Null for a number without a
// tool, and for the whole-picture erasers. Made while a replay is open, which finds the program's content.
std::unique_ptr<Tintora::RTool> MakeToolAsItsPanelDoes(int number, std::unique_ptr<Tintora::RTool>& pen);
// The roller of the pattern at that place in the roller panel's strip, as the panel makes it.
std::unique_ptr<Tintora::RTool> MakeRoller(int index);
// The animations that hold the patterns of the rollers made so far, and the animation of the pattern at `index`.
Tintora::vdAnimationStore& RollerPatterns();
int RollerPatternID(int index);
// The whole-picture erasers, as the eraser panel makes them, and the Wash button's; null for any other number.
std::unique_ptr<Tintora::REraser> MakeEraserAsItsOwnerDoes(int number);

class ToolReplay {
public:
    // The canvas of the screen that the program opens at 1024 by 768.
    static constexpr Rect kCanvas{112, 48, 712, 500};

    explicit ToolReplay(const Rect& canvas = kCanvas);
    ToolReplay(const ToolReplay&) = delete;
    ToolReplay& operator=(const ToolReplay&) = delete;
    ~ToolReplay();

    // The canvas part of the picture.
    PixelView Picture() const;
    // White paper, or a picture of coloured squares that every effect changes.
    void LayPaper(bool picture);
    // Whether what lies beside the canvas, in the picture and on the screen, is as it was made: no tool may touch it.
    bool BesideTheCanvasIsUntouched() const;
    // Copies of it, opaque.
    platform::Image Painting() const;
    // What the screen shows of the canvas, opaque: the picture, as a wipe began, and what its show drew over it.
    platform::Image Screen() const;
    const Rect& GetCanvas() const { return mCanvas; }
    Tintora::ToolContext& Context() { return mContext; }
    const Tintora::SilentToolSounds& Sounds() const { return mSounds; }
    // A tool may take chances as it is activated, as the spiral chooses its colours.
    void Seed(unsigned seed) { mRandom.Seed(seed); }

    // Hands `tool` the replay's context and activates it on the picture, as its panel does, and takes up its sounds as
    // the tool manager does.
    void Take(Tintora::RTool& tool);
    // The stroke, as the tool manager plays it: a snapshot of the picture, the press, the polls and the release, with
    // the context filled before each. Returns the bounds of what the tool said it changed.
    Rect Replay(Tintora::RTool& tool, const RecordedStroke& stroke, unsigned seed);
    // The two halves of that: the seed and the snapshot, then the stroke itself.
    void Prepare(Tintora::RTool& tool, const RecordedStroke& stroke, unsigned seed);
    Rect Paint(Tintora::RTool& tool, const RecordedStroke& stroke);

    // Hands a whole-picture eraser the replay's context, with a screen of the replay's own that shows the picture, and
    // installs it on the canvas, as its owner does.
    void Take(Tintora::REraser& eraser);
    // A click at the stroke's first point (for the Wash button's eraser, which takes no clicks, the press of the
    // button), and the show after it, with the idle passes of the program every `step` of the test clock until it is
    // over. False when it was not over after ten seconds.
    bool Wipe(Tintora::REraser& eraser, const RecordedStroke& stroke, unsigned seed);

private:
    template <typename Step>
    void Call(Tintora::RTool& tool, Step step);

    Rect mCanvas;
    std::unique_ptr<Tintora::GameFileMgr> mContents;
    // Where the panels keep the pictures that some of their tools lay.
    std::unique_ptr<Tintora::ContentArchive> mPanels;
    std::unique_ptr<Tintora::ContentArchive> mFills;
    dcOwnedPort mPicture;
    dcOwnedPort mSnapshot;
    dcOwnedPort mScreen;
    Tintora::SeededToolRandom mRandom;
    Tintora::SilentToolSounds mSounds;
    Tintora::ToolSounds mToolSounds;
    Tintora::ToolContext mContext;
    Rect mChanged;
};

}  // namespace test
