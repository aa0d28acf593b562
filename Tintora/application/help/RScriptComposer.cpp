/*
 * Fits an explanation balloon to its text and target, and writes it into the frame record of a
 * loaded sequence. Building a composer looks up the text, and RShapeInfo at once picks the
 * pictures by its length and the side by the room around the target, asking the composer for
 * picture sizes. Compose then patches the record, and RenderText can draw the words in the
 * rectangle from GetTextRect. The balloon animation must be loaded before a composer is built, as
 * the sizes come from it. The side last chosen is shared by all balloons.
 */
#include "Tintora/application/help/RScriptComposer.h"

#include <array>

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/help/HelpTextSettings.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "content/ids/EaselHelp.h"

namespace Tintora {
namespace {

constexpr dcColor kExplanationInk{0, 0, 155};
constexpr int kNoSound = -1;
// Inclusive limits of the first four sizes, which must stay in ascending order because the first
// that fits wins. A length of 44 takes text shape 24, 45 takes 25, and 215 or more takes the
// fifth, 28.
constexpr std::array<std::size_t, 4> kLongestOfText{44, 84, 144, 214};
// The text sits a little above the middle of its box, clear of the balloon's lower rim.
constexpr int kTextRaise = 5;

int sLastOrientation = RShapeInfo::kTailRightAndDown;

bool IsLeft(int tail) {
    // This relies on the numbering of the tails, in which the two left ones, 12 and 13, come last.
    return tail >= RShapeInfo::kTailLeftAndDown;
}

bool IsUp(int tail) {
    return tail == RShapeInfo::kTailRightAndUp || tail == RShapeInfo::kTailLeftAndUp;
}

int TextShapeOf(std::size_t length) {
    for (int i = 0; i < std::ssize(kLongestOfText); ++i)
        if (length <= kLongestOfText[i]) return RShapeInfo::kFirstText + i;
    return RShapeInfo::kFirstText + static_cast<int>(kLongestOfText.size());
}

int Half(int value) {
    return value / 2;
}

bool IsMissing(const tString& text, std::string_view table, int id) {
    // A lookup without a text is known by its result, the table and the id joined: HelpStrings.7
    // for id 7.
    return text.bytes() == std::string(table) + "." + std::to_string(id);
}

}  // namespace

void RShapeInfo::SetLastOrientation(int code) {
    sLastOrientation = code;
}

RShapeInfo::RShapeInfo(const IShapeIndexSize& shapeSource, const Rect& screen, std::size_t textLength,
                       const Rect& target)
    : mShapeSource(shapeSource), mScreenRect(screen), mTargetRect(target), mTextLength(textLength) {
    Compute();
}

void RShapeInfo::Compute() {
    mTextShape = TextShapeOf(mTextLength);
    // Bodies are numbered ten below their texts, so text shape 26 goes with body 16.
    mBodyShape = mTextShape - (kFirstText - kFirstBody);
    Size body;
    mShapeSource.GetShapeSize(mBodyShape, body);
    const Point center{Half(mTargetRect.left + mTargetRect.right), Half(mTargetRect.top + mTargetRect.bottom)};
    mTailShape = ChooseQuadrant(center, body);
    Size tail;
    Size text;
    mShapeSource.GetShapeSize(mTailShape, tail);
    mShapeSource.GetShapeSize(mTextShape, text);

    const bool left = IsLeft(mTailShape);
    const bool up = IsUp(mTailShape);
    // One corner of the body lies on the target's center. With the center at x 500 and a body 200
    // wide, a left balloon spans 300 to 500 and a right one 500 to 700.
    const Point corner{left ? center.x - body.width : center.x, up ? center.y - body.height : center.y};
    mBodyRect = {corner.x, corner.y, corner.x + body.width, corner.y + body.height};
    // The tail sits in that same corner, measured from the body's top left: in a left balloon 200
    // wide, a tail 40 wide starts at 160.
    mTailOffset = {left ? body.width - tail.width : 0, up ? body.height - tail.height : 0};
    mTextOffset = mBodyOffset + Point{(body.width - text.width) / 2, (body.height - text.height) / 2};
}

int RShapeInfo::ChooseQuadrant(Point center, Size body) const {
    const auto spaces = [&](int code) {
        const bool left = IsLeft(code);
        const bool up = IsUp(code);
        const int across = left ? center.x - mScreenRect.left - body.width : mScreenRect.right - center.x - body.width;
        const int down = up ? center.y - mScreenRect.top - body.height : mScreenRect.bottom - center.y - body.height;
        return std::pair{across, down};
    };
    // The last side is kept while it has room, so balloons of neighboring targets stay on one
    // side. Room of exactly zero does not count.
    if (const auto [across, down] = spaces(sLastOrientation); across > 0 && down > 0) return sLastOrientation;
    // Both spaces are measured to the right and downward; left and up are the fallbacks. On a
    // screen from 0 to 800, a center at 700 and a body of 200 leave 800 - 700 - 200 = -100, so the
    // balloon goes left.
    const auto [across, down] = spaces(kTailRightAndDown);
    if (across > 0)
        sLastOrientation = down > 0 ? kTailRightAndDown : kTailRightAndUp;
    else
        sLastOrientation = down > 0 ? kTailLeftAndDown : kTailLeftAndUp;
    return sLastOrientation;
}

std::string RScriptComposer::TextOf(int helpId) {
    const std::string key = std::to_string(helpId);
    const tString help = GetLocalizedString("HelpStrings", key);
    if (!IsMissing(help, "HelpStrings", helpId)) return help.bytes();
    const tString hint = GetLocalizedString("HintStrings", key);
    // Without either text the result is empty, and Compose then refuses.
    return IsMissing(hint, "HintStrings", helpId) ? std::string() : hint.bytes();
}

// The text must be declared before mShapeInfo, which takes its length. RShapeInfo calls
// GetShapeSize while this constructor is still running, so that method must not rely on
// mShapeInfo.
RScriptComposer::RScriptComposer(int helpId, const Rect& targetRect, int sequenceId)
    : mSequenceId(sequenceId),
      mHelpId(helpId),
      mHelpText(TextOf(helpId)),
      mShapeInfo(*this, App().GetLayout().GetFittedRect(), tString(mHelpText).length(), targetRect) {}

bool RScriptComposer::GetShapeSize(int shape, Size& size) const {
    const int slot = vdFindAnimationSlot(ids::EaselHelp::kHelpBalloon);
    // The caller's size is left as it was when the balloon is not loaded.
    if (slot < 0) return false;
    size = vdGetCelSize(slot, shape);
    return true;
}

Rect RScriptComposer::GetTextRect() const {
    Size text;
    GetShapeSize(mShapeInfo.GetTextShape(), text);
    // PatchFrameStep raises the text picture by the same amount; the two must agree, or the words
    // shift against their picture.
    const Point at = mShapeInfo.GetBodyRect().TopLeft() + mShapeInfo.GetTextOffset() - Point{0, kTextRaise};
    return {at.x, at.y, at.x + text.width, at.y + text.height};
}

// Both refusals come before the first write, so false means that the record is unchanged.
bool RScriptComposer::Compose() {
    if (mSequenceId < ids::EaselHelp::kHelpBalloon || mHelpText.empty()) return false;
    const std::optional<vdFrameRecord> record = vdFindFrameRecord(mSequenceId);
    if (!record) return false;
    record->setRect(mShapeInfo.GetBodyRect());
    record->forEachCommand([&](const vdFrameRecord::Command& command) {
        if (command.op == vdFrameRecord::Op::kCels)
            PatchFrameStep(*record, command);
        else if (command.op == vdFrameRecord::Op::kSound)
            PatchSoundStep(*record, command);
    });
    return true;
}

bool RScriptComposer::PatchFrameStep(const vdFrameRecord& record, const vdFrameRecord::Command& step) const {
    if (step.entryCount < 3) return false;
    const std::array<std::pair<int, Point>, 3> parts{{
        {mShapeInfo.GetTailShape(), mShapeInfo.GetTailOffset()},
        {mShapeInfo.GetBodyShape(), mShapeInfo.GetBodyOffset()},
        {mShapeInfo.GetTextShape(), mShapeInfo.GetTextOffset() - Point{0, kTextRaise}},
    }};
    for (const auto& [shape, offset] : parts)
        if (shape == 0) return false;
    // The order is fixed: tail, body and text go to entries 0, 1 and 2, and further entries keep
    // what they had.
    for (int i = 0; i < 3; ++i) record.setEntry(step, i, {parts[i].first, parts[i].second});
    return true;
}

void RScriptComposer::PatchSoundStep(const vdFrameRecord& record, const vdFrameRecord::Command& step) const {
    const GlobalUserSettings* settings = App().GetGlobalUserSettings();
    // A help id without a sound of its own names the sound of that number.
    const int named = std::atoi(GetLocalizedString("HelpSounds", std::to_string(mHelpId)).bytes().c_str());
    // Text that does not start with a number gives 0 from atoi, and the help id itself is then the
    // sound. Without settings, sounds count as on.
    const int sound = settings && !settings->toolSounds ? kNoSound : named ? named : mHelpId;
    // The sound is stored as a 16-bit distance from the animation's id: for animation 5000, sound
    // 5200 becomes 200, and 4900 becomes -100, kept as 65436.
    record.setOperand(step, 0, (sound - record.animationId()) & 0xFFFF);
}

void RScriptComposer::RenderText(const Rect& textRect, const std::string& text) {
    const dcPortScope port(gDriver->screenPort);
    const dcFontID font = GetExtendedHelpFont();
    // Without a help font, the font current at this point is used.
    const dcFontScope chosen(font ? font : dcGetFont());
    const dcPenScope pen(kExplanationInk);
    (void)dcDrawTextBox(textRect, kDcAlignCentered, text);
}

}  // namespace Tintora
