#pragma once

// The program's notion of the current cursor. What is to be shown goes to the cursor manager.

#include "Gravix/graphics/dcTypes.h"

namespace platform {
class Window;
}

// A standard cursor, or a copy of a cursor record: an image cursor, a colour cursor or a black-and-white one.
class dcCursor {
public:
    enum Standard { kArrow, kCross, kIBeam, kWatch };

    dcCursor(Standard standard = kArrow) : mStandard(standard) {}
    // An empty record is the arrow.
    dcCursor(ByteSpan record) : mRecord(record.begin(), record.end()) {}

    bool isStandard() const { return mRecord.empty(); }
    Standard standard() const { return mStandard; }
    ByteSpan record() const { return mRecord; }

    friend bool operator==(const dcCursor&, const dcCursor&) = default;

private:
    Standard mStandard = kArrow;
    Bytes mRecord;
};

// The area of a window over which an image cursor shows.
enum class CursorRegion { kStructure = 32, kContent = 33 };

// Both return the new level; the cursor shows at 0 and above.
int dcHideCursor();
int dcShowCursor();

// A colour, when given, becomes the one that image cursors are tinted with. They show over `window`, which is the main
// window unless given. A damaged record changes nothing.
[[nodiscard]] Status dcSetCursor(const dcCursor& cursor, const dcColor* color = nullptr,
                                 platform::Window* window = nullptr, CursorRegion region = CursorRegion::kContent);
dcCursor dcGetCursor();
void dcSetCursorColor(const dcColor& color);
// Installs the current cursor anew, after something else has changed the pointer.
void dcRefreshCursor();
// The factor by which the picture is enlarged on the screen; image cursors grow with it.
void dcSetCursorScale(double scale);

// An image cursor's record, from unpacked bitmaps. `image` gives the shape through its alpha; `tintMask`, which may be
// empty, is for dcDrawTintedMask.
Bytes dcBuildImageCursor(Point hotSpot, ByteSpan image, ByteSpan tintMask = {});

// Shows a cursor for a while, then the one from before.
class [[nodiscard]] dcCursorScope {
public:
    explicit dcCursorScope(const dcCursor& cursor) : mPrevious(dcGetCursor()) { (void)dcSetCursor(cursor); }
    dcCursorScope(const dcCursorScope&) = delete;
    dcCursorScope& operator=(const dcCursorScope&) = delete;
    ~dcCursorScope() { (void)dcSetCursor(mPrevious); }

private:
    dcCursor mPrevious;
};
