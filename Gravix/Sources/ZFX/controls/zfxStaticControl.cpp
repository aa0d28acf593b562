/*
 * Draws static text, frames and icons through the owning window, and repaints them when their
 * bounds or text change.
 */
#include "Gravix/Sources/ZFX/controls/zfxStaticControl.h"

#include "Gravix/Sources/OS/zfxXcept.h"
#include "Gravix/Sources/ZFX/windows/zfxWindow.h"
#include "Gravix/Sources/ZFX/zfxResources.h"
#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "platform/controls/ControlPainter.h"
#include "platform/windows/Theme.h"

using platform::ControlPainter;

void zfxStaticControl::setBounds(const Rect& bounds) {
    // The exchange stores the new bounds and hands over the old ones, so the former place is
    // cleared before the new one is drawn.
    getOwner().eraseRect(std::exchange(mBounds, bounds));
    redraw();
}

void zfxStaticText::setText(const char* text) {
    mText = tString(text);
    redraw();
}

void zfxStaticText::draw(const Rect& area) {
    getOwner().eraseRect(area);
    ControlPainter(getWindowRef(), area).Paragraphs(getBounds(), mText.bytes(), getOwner().getForeColor());
}

void zfxStaticFrame::draw(const Rect& area) {
    ControlPainter(getWindowRef(), area).Outline(getBounds(), 0, platform::theme::kLip);
}

zfxStaticIcon::zfxStaticIcon(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* name)
    : zfxStaticControl(owner, id, bounds) {
    // An empty name counts as none. A name that is not found does not fall back to the id: the
    // icon stays empty and the check below throws.
    const std::optional<resId> iconId = name && *name ? resFindNamed(kIconResource, name) : std::optional<resId>(id);
    if (iconId) mIcon = dcDecodeBitmap(LoadedResource(kIconResource, *iconId).bytes());
    if (mIcon.IsEmpty()) throw zfxXcept(zfxXcept::kMissingResource);
}

void zfxStaticIcon::draw(const Rect& area) {
    // Clears what was there, which would otherwise show through transparent pixels.
    getOwner().eraseRect(area);
    ControlPainter painter(getWindowRef(), area);
    painter.GetCanvas().DrawImage({mIcon.View(), platform::AlphaKind::kStraight}, platform::RectF::From(getBounds()));
}
