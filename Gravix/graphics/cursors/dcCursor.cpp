/*
 * Keeps the current cursor, its colour and the show level in one shared state, and passes what is
 * to be seen to the cursor manager. dcSetCursor stores a given colour first, then hands a standard
 * cursor straight over or sends a record through installRecord. Changing the colour and refreshing
 * are both dcSetCursor with the current cursor.
 */
#include "Gravix/graphics/cursors/dcCursor.h"

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/graphics/cursors/CMCursorManager.h"
#include "Gravix/graphics/cursors/CursorRecords.h"
#include "platform/base/Immortal.h"

namespace {

struct CursorState {
    int level = 0;
    dcCursor current;
    dcColor color = kDcBlack;
    // The current record as it was decoded, and the colour that it was tinted with.
    std::optional<platform::CursorImage> image;
    dcColor imageTint;
};

CursorState& state() {
    return platform::Immortal<CursorState>();
}

platform::StandardCursor systemCursorFor(dcCursor::Standard standard) {
    switch (standard) {
        case dcCursor::kCross:
            return platform::StandardCursor::kCross;
        case dcCursor::kIBeam:
            return platform::StandardCursor::kIBeam;
        case dcCursor::kWatch:
            return platform::StandardCursor::kWatch;
        case dcCursor::kArrow:
            break;
    }
    return platform::StandardCursor::kArrow;
}

// Windows set the arrow through the manager, behind this module's back, so even the current cursor is handed over
// again. Only its decoding is saved.
void installRecord(const dcCursor& cursor, platform::Window* window, CursorRegion region) {
    const bool isImage = dcGetCursorKind(cursor.record()) == CursorRecordKind::kImage;
    // When the manager does not take the window, the current cursor and its decoded image stay as
    // they were.
    if (isImage && !cursorSetTargetWindow(window ? window : sysGetMainWindow(), region)) return;

    CursorState& cursors = state();
    // Setting a standard cursor changes `current` but keeps the old image. Comparing with
    // `current` therefore forces a new decoding when a record follows a standard cursor.
    if (!cursors.image || cursor != cursors.current || cursors.color != cursors.imageTint) {
        auto image = dcDecodeCursor(cursor.record(), cursors.color);
        // Nothing has been assigned yet, so a record that cannot be decoded leaves the previous
        // cursor in place.
        if (!image) return;
        cursors.image = std::move(image);
        cursors.imageTint = cursors.color;
        cursors.current = cursor;
    }
    if (isImage)
        cursorSetCustomImage(*cursors.image);
    else
        cursorSetColorCursor(*cursors.image);
}

}  // namespace

int dcHideCursor() {
    // Only the step from 0 to -1 reaches the manager. Further hides just count, so two hides need
    // two shows.
    if (state().level == 0) cursorHide();
    return --state().level;
}

int dcShowCursor() {
    if (state().level == -1) cursorShow();
    return ++state().level;
}

Status dcSetCursor(const dcCursor& cursor, const dcColor* color, platform::Window* window, CursorRegion region) {
    if (color) state().color = *color;
    if (cursor.isStandard()) {
        cursorSetSystemCursor(systemCursorFor(cursor.standard()));
        state().current = cursor;
    } else {
        installRecord(cursor, window, region);
    }
    return kNoError;
}

dcCursor dcGetCursor() {
    return state().current;
}

void dcSetCursorColor(const dcColor& color) {
    (void)dcSetCursor(dcGetCursor(), &color);
}

void dcRefreshCursor() {
    (void)dcSetCursor(dcGetCursor());
}

void dcSetCursorScale(double scale) {
    platform::SetCursorOverlayScale(scale);
}
