#pragma once

#include <string>

#include "Gravix/BasicTypes.h"
#include "Tintora/Sources/vDriver/vdFrameRecord.h"

namespace Tintora {

// The sizes of the numbered pictures of the explanation balloons.
class IShapeIndexSize {
public:
    virtual ~IShapeIndexSize() = default;
    virtual bool GetShapeSize(int shape, Size& size) const = 0;
};

// Where the tail, the body and the text of an explanation balloon go, so that it points at its target and stays on the
// screen. The side it last took is kept for the next balloon.
class RShapeInfo {
public:
    // The side of its target that a balloon takes, which is also the shape of its tail.
    static constexpr int kTailRightAndDown = 10;
    static constexpr int kTailRightAndUp = 11;
    static constexpr int kTailLeftAndDown = 12;
    static constexpr int kTailLeftAndUp = 13;
    // The bodies and texts go by the length of the text, a body for each text.
    static constexpr int kFirstBody = 14;
    static constexpr int kFirstText = 24;

    RShapeInfo(const IShapeIndexSize& shapeSource, const Rect& screen, std::size_t textLength, const Rect& target);
    virtual ~RShapeInfo() = default;

    const Rect& GetBodyRect() const { return mBodyRect; }
    int GetTailShape() const { return mTailShape; }
    Point GetTailOffset() const { return mTailOffset; }
    int GetBodyShape() const { return mBodyShape; }
    Point GetBodyOffset() const { return mBodyOffset; }
    int GetTextShape() const { return mTextShape; }
    Point GetTextOffset() const { return mTextOffset; }

    // For tests: the side that the next balloon tries first.
    static void SetLastOrientation(int code);

private:
    void Compute();
    int ChooseQuadrant(Point center, Size body) const;

    const IShapeIndexSize& mShapeSource;
    Rect mScreenRect;
    Rect mTargetRect;
    std::size_t mTextLength = 0;
    int mTailShape = kTailRightAndDown;
    int mBodyShape = kFirstBody;
    int mTextShape = kFirstText;
    Rect mBodyRect;
    Point mTailOffset;
    Point mBodyOffset;
    Point mTextOffset;
};

// Builds the balloon that explains one item in the sequence of the loaded explanation animation: its pictures, its
// place and its sound. The text is drawn over the balloon by whoever shows it.
class RScriptComposer : public IShapeIndexSize {
public:
    RScriptComposer(int helpId, const Rect& targetRect, int sequenceId);

    bool GetShapeSize(int shape, Size& size) const override;
    bool Compose();

    const std::string& GetText() const { return mHelpText; }
    // Draws the words of an explanation over its balloon, which keeps its text picture clean for the next one.
    static void RenderText(const Rect& textRect, const std::string& text);
    // In the screen's coordinates, once composed.
    Rect GetTextRect() const;

    // The explanation of a help id: its own text, or the item's hint when it has none.
    static std::string TextOf(int helpId);

private:
    // False, changing nothing, when the step has too few entries or a shape is missing.
    bool PatchFrameStep(const vdFrameRecord& record, const vdFrameRecord::Command& step) const;
    // The help id's sound, or none when the child has turned tool sounds off.
    void PatchSoundStep(const vdFrameRecord& record, const vdFrameRecord::Command& step) const;

    int mSequenceId = 0;
    int mHelpId = 0;
    std::string mHelpText;
    RShapeInfo mShapeInfo;
};

}  // namespace Tintora
