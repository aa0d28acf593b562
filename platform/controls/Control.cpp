/*
 * Draws buttons, check boxes, radio buttons and scroll bars, and follows the mouse while one is
 * held. Setters store the new state and redraw through Draw, which picks a routine by kind. LayOut
 * derives a scroll bar's geometry from bounds, value and maximum, and both drawing and hit testing
 * use it, so what is seen and what is clicked agree. Track runs its own event loop until the
 * release and calls the action meanwhile, which may itself change the control.
 */
#include "platform/controls/Control.h"

#include "platform/controls/ControlPainter.h"
#include "platform/events/EventLoop.h"
#include "platform/windows/Theme.h"
#include "platform/windows/Window.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Align = ControlPainter::Align;

// A held part acts at once, again after this delay, and then at the shorter interval.
constexpr Duration kFirstRepeat = 300ms;
constexpr Duration kRepeatInterval = 60ms;
constexpr int kLipHeight = 2;
constexpr int kMarkSize = 20;
constexpr int kMarkGap = 8;
constexpr int kLeastThumbLength = 20;

bool Repeats(ControlPart part) {
    // Relies on the arrows and page areas being consecutive in ControlPart; the thumb lies outside
    // the range.
    return part >= ControlPart::kUpArrow && part <= ControlPart::kPageDown;
}

void DrawArrow(Canvas& canvas, const Rect& box, Point direction, Pixel color) {
    constexpr int kReach = 4;
    const Point along{direction.x * kReach, direction.y * kReach};
    // Swapping the coordinates gives a perpendicular because `direction` is a unit step along one
    // axis. For {0, 1} the tip is 4 below the centre and the base corners are 4 above it, 4 to
    // either side.
    const Point across{along.y, along.x};
    const Point center = box.Center();
    const PointF corners[] = {PointF::From(center + along), PointF::From(center - along + across),
                              PointF::From(center - along - across)};
    canvas.Fill(Path().AddPolygon(corners), color);
}

}  // namespace

Control::Control(Window& window, ControlKind kind, const Rect& bounds, std::string title, int maximum)
    : mWindow(window), mKind(kind), mBounds(bounds), mTitle(std::move(title)), mMaximum(std::max(maximum, 0)) {
    Draw();
}

void Control::SetBounds(const Rect& bounds) {
    // The old area must be erased before mBounds changes. The temporary painter marks it dirty
    // when the statement ends.
    if (mVisible) ControlPainter(mWindow, mBounds).Erase();
    mBounds = bounds;
    Draw();
}

void Control::SetTitle(std::string title) {
    mTitle = std::move(title);
    Draw();
}

void Control::SetValue(int value) {
    // The clamp needs a maximum of at least zero, which the constructor and SetMaximum ensure.
    mValue = std::clamp(value, 0, mMaximum);
    Draw();
}

void Control::SetMaximum(int maximum) {
    mMaximum = std::max(maximum, 0);
    // Brings the value back into the new range, and redraws.
    SetValue(mValue);
}

void Control::SetVisible(bool visible) {
    // Erases if the control was showing; Draw then does nothing if it is now hidden.
    if (std::exchange(mVisible, visible)) ControlPainter(mWindow, mBounds).Erase();
    Draw();
}

void Control::SetDefault(bool isDefault) {
    mDefault = isDefault;
    Draw();
}

void Control::SetHighlight(ControlPart part) {
    // Tracking sets this on each mouse event, so an unchanged highlight must not cause a redraw.
    if (std::exchange(mHighlight, part) != part) Draw();
}

int Control::Along(Point point) const {
    return IsVertical() ? point.y - mBounds.top : point.x - mBounds.left;
}

Rect Control::Slice(int start, int length) const {
    return IsVertical() ? Rect::At({mBounds.left, mBounds.top + start}, {mBounds.Width(), length})
                        : Rect::At({mBounds.left + start, mBounds.top}, {length, mBounds.Height()});
}

// A bar 16 wide and 200 high, with maximum 10 and value 5, has arrows of 16 and a track of 168.
// The thumb would be 168 / 12 = 14 long but is raised to 20, leaving a travel of 148, so it starts
// at 16 + 74 = 90.
Control::ScrollLayout Control::LayOut() const {
    // The braces choose the std::minmax that returns copies; the two-argument form would return
    // references to temporaries.
    const auto [breadth, length] = std::minmax({mBounds.Width(), mBounds.Height()});
    const int arrowLength = std::min(breadth, length / 2);
    const int track = length - 2 * arrowLength;
    // The limit of two thirds comes last, so a short track still leaves the thumb room to move.
    const int thumbLength = std::min(std::max(track / (mMaximum + 2), kLeastThumbLength), track * 2 / 3);
    const int travel = track - thumbLength;
    // With a maximum of zero the value is zero too; the divisor of 1 just avoids dividing by zero.
    return {arrowLength, arrowLength + travel * mValue / std::max(mMaximum, 1), thumbLength, travel};
}

ControlPart Control::PartAt(Point point) const {
    // An inactive control has no parts, so if an action disables it during Track, the pointer
    // counts as outside.
    if (!mVisible || mHighlight == ControlPart::kInactive || !mBounds.Contains(point)) return ControlPart::kNone;
    if (mKind != ControlKind::kScrollBar) return ControlPart::kButton;
    if (mMaximum == 0) return ControlPart::kNone;

    const ScrollLayout layout = LayOut();
    const int at = Along(point);
    if (at < layout.arrowLength) return ControlPart::kUpArrow;
    if (at < layout.thumbStart) return ControlPart::kPageUp;
    if (at < layout.thumbStart + layout.thumbLength) return ControlPart::kThumb;
    return at < layout.arrowLength + layout.travel + layout.thumbLength ? ControlPart::kPageDown
                                                                        : ControlPart::kDownArrow;
}

ControlPart Control::Track(Point start, const Action& action) {
    const ControlPart part = PartAt(start);
    if (part == ControlPart::kNone) return part;
    SetHighlight(part);

    // Stays true for the thumb, which counts as pressed wherever the button is released.
    bool inside = true;
    if (part == ControlPart::kThumb) {
        TrackThumb(start, action);
    } else {
        const bool repeats = action && Repeats(part);
        if (repeats) action(part);
        Point where = start;
        Duration nextRepeat = Now() + kFirstRepeat;
        for (bool released = false; !released;) {
            // Waits for the time left rather than a full interval, so mouse movement does not
            // postpone the repeat. A timeout gives no event and `where` keeps its last position.
            const auto event = TrackMouse(repeats ? nextRepeat - Now() : kForever);
            if (event) where = event->where - mWindow.Bounds().TopLeft();
            released = event && event->kind == EventKind::kMouseUp;
            // Tested after timeouts as well, because the action can move the thumb under a resting
            // pointer. Paging then stops when the thumb arrives there.
            inside = PartAt(where) == part;
            // Must not overwrite kInactive, or a control disabled by the action would come back to
            // life.
            if (mHighlight != ControlPart::kInactive) SetHighlight(inside ? part : ControlPart::kNone);
            if (!repeats || released || Now() < nextRepeat) continue;
            if (inside) action(part);
            // Counted from after the action, so a slow one does not leave a backlog of repeats.
            nextRepeat = Now() + kRepeatInterval;
        }
    }
    // The action may have disabled the control.
    if (mHighlight != ControlPart::kInactive) SetHighlight(ControlPart::kNone);
    return inside ? part : ControlPart::kNone;
}

void Control::TrackThumb(Point start, const Action& action) {
    const ScrollLayout layout = LayOut();
    const int travel = std::max(layout.travel, 1);
    // Where within the thumb it was gripped, so that it does not jump to the pointer on the first
    // move.
    const int grip = Along(start) - layout.thumbStart;
    for (auto event = TrackMouse(); event->kind != EventKind::kMouseUp; event = TrackMouse()) {
        const int offset =
            std::clamp(Along(event->where - mWindow.Bounds().TopLeft()) - grip - layout.arrowLength, 0, travel);
        // The added half rounds to the nearest value. With travel 148 and maximum 10, offset 80
        // gives 874 / 148 = 5 and offset 82 gives 894 / 148 = 6.
        const int value = (offset * mMaximum + travel / 2) / travel;
        if (value == mValue) continue;
        // Set before the action runs, so that the action can read the new value.
        SetValue(value);
        if (action) action(ControlPart::kThumb);
    }
}

void Control::Draw() const {
    if (!mVisible) return;
    ControlPainter painter(mWindow, mBounds);
    // The rounded shapes leave corners uncovered, where old pixels would otherwise show.
    painter.Erase();
    if (mKind == ControlKind::kPushButton)
        DrawPushButton(painter);
    else if (mKind == ControlKind::kScrollBar)
        DrawScrollBar(painter);
    else
        DrawChoice(painter);
}

Pixel Control::InkColor() const {
    return mHighlight == ControlPart::kInactive ? theme::kFaintInk : theme::kInk;
}

Pixel Control::FaceColor(bool chosen) const {
    // The order sets the priority: inactive beats pressed, and pressed beats chosen.
    if (mHighlight == ControlPart::kInactive) return theme::kKey;
    if (mHighlight == ControlPart::kButton) return theme::kLip;
    return chosen ? theme::kChosen : theme::kPaper;
}

void Control::DrawPushButton(ControlPainter& painter) const {
    constexpr double kRadius = 12;
    Rect face = mBounds.Inset(2, 2);
    face.bottom -= kLipHeight;
    // Pressing slides the face down over the lip. In bounds 24 high it spans 2 to 20 at rest and 4
    // to 22 when pressed.
    if (mHighlight == ControlPart::kButton) face = face.Offset(0, kLipHeight);
    painter.Box(mBounds, kRadius, theme::kLip);
    painter.Box(face, kRadius - 2, FaceColor(mDefault));
    painter.Label(face.Inset(4, 0), mTitle, Align::kCenter, InkColor());
}

void Control::DrawChoice(ControlPainter& painter) const {
    const Rect mark = Rect::At({mBounds.left, mBounds.Center().y - kMarkSize / 2}, {kMarkSize, kMarkSize});
    const bool isRadio = mKind == ControlKind::kRadioButton;
    const double radius = isRadio ? kMarkSize / 2 : 5;
    painter.Box(mark.Inset(1, 1), radius, FaceColor(mValue != 0));
    painter.Outline(mark, radius, theme::kLip);

    if (mValue != 0 && isRadio) {
        painter.Box(mark.Inset(6, 6), radius, InkColor());
    } else if (mValue != 0) {
        // Tick coordinates are relative to the mark's top left corner and assume its size of 20.
        const auto at = [&](int x, int y) { return PointF::From(mark.TopLeft() + Point{x, y}); };
        painter.GetCanvas().Stroke(Path().MoveTo(at(5, 10)).LineTo(at(9, 14)).LineTo(at(15, 6)), InkColor(),
                                   StrokeStyle::Round(2.5));
    }
    painter.Label({mark.right + kMarkGap, mBounds.top, mBounds.right, mBounds.bottom}, mTitle, Align::kLeft,
                  InkColor());
}

void Control::DrawScrollBar(ControlPainter& painter) const {
    constexpr double kRadius = 6;
    const ScrollLayout layout = LayOut();
    const bool usable = mMaximum > 0 && mHighlight != ControlPart::kInactive;
    const auto colorOf = [&](ControlPart part) {
        // Page areas are never asked for, so holding one shows no highlight.
        return !usable ? theme::kLip : mHighlight == part ? theme::kChosen : theme::kTray;
    };
    const int trackLength = layout.travel + layout.thumbLength;
    const Point forwards = IsVertical() ? Point{0, 1} : Point{1, 0};

    painter.Box(Slice(layout.arrowLength, trackLength).Inset(2, 2), kRadius, WithAlpha(theme::kLip, 110));
    DrawArrow(painter.GetCanvas(), Slice(0, layout.arrowLength), -forwards, colorOf(ControlPart::kUpArrow));
    DrawArrow(painter.GetCanvas(), Slice(layout.arrowLength + trackLength, layout.arrowLength), forwards,
              colorOf(ControlPart::kDownArrow));
    // Drawn after the track, which it lies on. An unusable bar has no thumb.
    if (usable)
        painter.Box(Slice(layout.thumbStart, layout.thumbLength).Inset(2, 2), kRadius, colorOf(ControlPart::kThumb));
}

}  // namespace platform
