/*
 * Shows a text box as an ordinary screen object without an animation, driven by its own pre-draw
 * and draw procs, and turns numbers into text. The fixed id kMessageId lets a new message find and
 * replace the one before it.
 */
#include <sstream>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/vdDriver.h"

namespace Tintora {
namespace {

constexpr Rect kDefaultBox{230, 450, 410, 490};
constexpr std::size_t kLongestMessage = 288;
constexpr int kShortestDuration = 10;

void vdMessagePreDraw(vObject& object, dcRegion& dirty, std::optional<std::uint32_t> expiry) {
    if (!object.running) return;
    // Marks the box dirty once, on its first frame; later frames leave it alone until it expires.
    if (std::exchange(object.firstStepPending, false)) {
        dcUnionRegionRect(dirty, object.bounds);
        object.changed = true;
    }
    if (expiry && *expiry <= gDriver->clock) {
        dcUnionRegionRect(dirty, object.bounds);
        vObject::remove(&object);
    }
}

void vdMessageDraw(const vObject& object, const std::string& text) {
    if (!object.running) return;
    const dcPortScope port(gDriver->screenPort);
    const dcFontScope font(kDefaultFont);
    const dcPenScope pen(kDcBlack);
    (void)dcPaintRect(object.bounds, kDcWhite);
    (void)dcFrameRect(object.bounds);
    (void)dcDrawTextBox(object.bounds, kDcAlignCentered, text);
}

}  // namespace

void vdShowMessage(std::string_view text, int durationMs, std::optional<Rect> box) {
    vdRemoveMessage();
    // Durations from 1 to 9 remove the old message but show no new one; 0 shows one that stays
    // until it is removed.
    if (durationMs > 0 && durationMs < kShortestDuration) return;
    vObject* object = vdFindObject(vdNewObject(vObject::kTopMark | vObject::kFrontMark, 0));
    if (!object) return;

    const auto expiry = durationMs ? std::optional<std::uint32_t>(sysGetMilliseconds() + durationMs) : std::nullopt;
    object->id = vObject::kMessageId;
    object->bounds = box.value_or(kDefaultBox);
    object->preDrawProc = [expiry](vObject& self, dcRegion& dirty) { vdMessagePreDraw(self, dirty, expiry); };
    // The proc keeps its own copy, since the caller's text may be gone by the time it draws.
    // Longer text is cut to 288 bytes.
    object->drawProc = [kept = std::string(text.substr(0, kLongestMessage))](vObject& self) {
        vdMessageDraw(self, kept);
    };
    object->bringToFront();
}

void vdRemoveMessage() {
    vdRemoveObject(vObject::kMessageId);
}

std::optional<std::string> vdNumberToString(int value, int radix) {
    if (radix == 10) return std::to_string(value);
    if (radix != 8 && radix != 16) return std::nullopt;
    std::ostringstream text;
    // Streams print negative numbers in these radixes as unsigned, so -1 in hexadecimal becomes
    // ffffffff; 255 becomes ff, without a prefix.
    text << (radix == 8 ? std::oct : std::hex) << value;
    return text.str();
}

}  // namespace Tintora
