/*
 * Gathers the bitmaps and scripts of one animation piece and hands them to the output. Cels are
 * added first, and each gets a number counted from 1, which the steps of a sequence then use.
 * AddSequence works out the area from the cels already there and has the steps written as
 * big-endian commands. Finish comes last, since it moves the piece away.
 */
#include "tools/ContentCompiler/media/AnimationBuilder.h"

#include "platform/base/BigEndian.h"
#include "tools/ContentCompiler/manifest/ContentError.h"
#include "tools/ContentCompiler/media/Bitmaps.h"

namespace content {
namespace {

using Tintora::vdFrameRecord;
using Op = vdFrameRecord::Op;

constexpr int kFirstCue = 1;

// The second byte is the size of the whole command: the head plus two bytes for each operand.
void WriteCommand(platform::BigEndianWriter& out, Op op, std::initializer_list<int> operands = {}) {
    out.U8(static_cast<int>(op));
    out.U8(vdFrameRecord::kCommandHeadSize + operands.size() * sizeof(std::uint16_t));
    for (const int operand : operands) out.U16(operand);
}

// The optionals are tested for presence and not for value, so a tag or period of 0 is still
// written. The end command is written even for a step that is otherwise empty.
void WriteStep(platform::BigEndianWriter& out, const Step& step, int animationId) {
    if (step.period) WriteCommand(out, Op::kPeriod, {*step.period});
    // The sound is stored relative to the animation: sound 1005 in animation 1000 is written as 5.
    if (step.soundId) WriteCommand(out, Op::kSound, {*step.soundId - animationId, kFirstCue});
    if (step.waitForSound) WriteCommand(out, Op::kWaitForSounds);
    if (step.tag) WriteCommand(out, Op::kTag, {*step.tag});
    // Written by hand, because here the second byte counts entries and not bytes. Without cels the
    // command is left out, so the earlier ones stay.
    if (!step.cels.empty()) {
        out.U8(static_cast<int>(Op::kCels));
        out.U8(step.cels.size());
    }
    for (const vdFrameRecord::Entry& entry : step.cels) {
        out.U16(entry.cel);
        out.WritePoint(entry.offset);
    }
    if (step.notice) WriteCommand(out, Op::kNotify, {0, *step.notice});
    WriteCommand(out, Op::kEndStep);
}

// Fills in the header, with the animation's id and the rectangle, then adds the steps and closes
// with an all-zero command head. Without steps only the header and that ending remain.
Bytes Sequence(int animationId, const Rect& rect, const std::vector<Step>& steps) {
    Bytes data(vdFrameRecord::kScriptOffset);
    platform::BigEndianWriter(data, vdFrameRecord::kAnimationIdOffset).U16(animationId);
    vdFrameRecord(data).setRect(rect);
    platform::BigEndianWriter out(data);
    for (const Step& step : steps) WriteStep(out, step, animationId);
    out.Zeros(vdFrameRecord::kCommandHeadSize);
    return data;
}

}  // namespace

int AnimationBuilder::AddCel(const QImage& image, Point origin) {
    mPiece.cels.push_back({EncodeBitmap(image), origin});
    // The count after adding is the number of the new cel, so the first is 1.
    return CelCount();
}

int AnimationBuilder::AddInvisibleCel(Size size) {
    if (size.IsEmpty()) throw ContentError("a part has no width or no height");
    mPiece.cels.push_back({EncodeEmptyBitmap(size), {}});
    return CelCount();
}

int AnimationBuilder::ShareCel(const QImage& image, Point origin) {
    const Bytes bitmap = EncodeBitmap(image);
    // The encoded bytes are compared, and the origin too: the same image with another origin is a
    // cel of its own.
    for (int i = 0; i < CelCount(); ++i) {
        if (mPiece.cels[i].origin == origin && mPiece.cels[i].bitmap == bitmap) return i + 1;
    }
    return AddCel(image, origin);
}

// The cels must have been added before, because their sizes are read back from the bitmaps. A
// number that was never handed out makes at() throw.
void AnimationBuilder::AddSequence(int id, Point at, const std::vector<Step>& steps) {
    Rect extent;
    for (const Step& step : steps) {
        if (std::ssize(step.cels) > vdFrameRecord::kMaxParts) {
            throw ContentError(
                QString("a step of sequence %1 has more than %2 cels").arg(id).arg(vdFrameRecord::kMaxParts));
        }
        for (const vdFrameRecord::Entry& entry : step.cels) {
            platform::BigEndianReader header(mPiece.cels.at(entry.cel - 1).bitmap);
            // The braces fix the order of the two reads, which plain function arguments would not.
            extent = extent.Union(Rect::At(entry.offset, {header.U16(), header.U16()}));
        }
    }
    // The size reaches from the sequence's own origin to the farthest edge: a cel of 20 by 30 at
    // offset (10, 5) gives 30 by 35. Cels wholly to the left or above give 0 and not a negative
    // size.
    const Rect rect = Rect::At(at, {std::max(0, extent.right), std::max(0, extent.bottom)});
    mPiece.sequences.push_back({vdFrameRecord::kResourceType, id, Sequence(mPiece.animationId, rect, steps)});
}

// The builder has no cels or sequences to offer after this, so call it once, at the end.
void AnimationBuilder::Finish(Output& output, bool keepsNumbers) {
    mPiece.keepsNumbers = keepsNumbers;
    output.pieces.push_back(std::move(mPiece));
}

Bytes EmptySequence(int animationId) {
    return Sequence(animationId, {}, {});
}

}  // namespace content
