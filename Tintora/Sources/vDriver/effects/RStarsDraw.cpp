/*
 * Shows a star now and then in the margin between the design rectangle and the edges of the
 * display. Start loads the animations, works out the zones of the margin and sets a random timer.
 * Each time-out may place one star, chosen by animation, zone and position from the shared random
 * pool, and sets the timer again. One star is kept at a time, in mStar.
 */
#include "Tintora/Sources/vDriver/effects/RStarsDraw.h"

#include <functional>

#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "content/ids/StarySky.h"

namespace Tintora {
namespace {

using ids::StarySky::kGlint;
using ids::StarySky::kStars;
using ids::StarySky::kTwinkle;

constexpr FourCC kTimeOut = "TOut"_cc;
constexpr std::uint32_t kShortestPause = 5000;
constexpr std::uint32_t kLongestPause = 15000;

}  // namespace

RStarsDraw::RStarsDraw(std::function<bool()> isBusy) : mIsBusy(std::move(isBusy)), mTimer(this, kTimeOut) {}

RStarsDraw::~RStarsDraw() {
    // The star's done procedure is bound to this object, so the star must not outlive it.
    vdDeleteObjectPtr(mStar);
    mTimer.Stop();
    vdUnloadAnimation(kStars);
}

void RStarsDraw::Start(const std::string& archiveName) {
    if (!gDriver) return;
    mArchive.emplace(archiveName);
    vdLoadAnimation(kStars);
    ComputeZones();
    mTimer.StartRandom(kShortestPause, kLongestPause);
}

void RStarsDraw::HandleMessage(const zfMessage& message, MessageWord) {
    if (message.code != kTimeOut) return;
    if (!mStar && !(mIsBusy && mIsBusy())) ShowStar();
    // Set again whether or not a star appeared, so a turn lost to a busy screen or a star still
    // playing is followed by another.
    mTimer.StartRandom(kShortestPause, kLongestPause);
}

bool RStarsDraw::ShowStar() {
    const int animationId = PickAnimation();
    // A zone without room is not exchanged for another: the turn passes without a star. Placing
    // comes first, because it writes the position into the record that the new object plays.
    if (!PlaceStar(PickZone(), animationId)) return false;

    vdDeleteObjectPtr(mStar);
    mStar = vdFindObject(
        vdNewObjectWithDoneProc(vObject::kStopAtEnd, animationId, std::bind_front(&RStarsDraw::vdStarDone, this)));
    if (mStar) mStar->setLayerRelativeTo(true, vObject::kHeadId);
    return mStar != nullptr;
}

int RStarsDraw::PickAnimation() {
    return GetRandomFloatPool().NextUpTo(1) == 0 ? kTwinkle : kGlint;
}

int RStarsDraw::PickZone() const {
    // NextUpTo rounds, so the first and last zones come up half as often as the others: with eight
    // zones, 0 needs a draw below 1/14, while 1 has a range of 1/7.
    return GetRandomFloatPool().NextUpTo(static_cast<int>(mZones.size()) - 1);
}

int RStarsDraw::CountCels(int animationId) {
    const std::optional<vdFrameRecord> record = vdFindFrameRecord(animationId);
    int cels = 0;
    if (record) {
        record->forEachCommand([&cels](const vdFrameRecord::Command& command) {
            if (command.op == vdFrameRecord::Op::kCels) cels += command.entryCount;
        });
    }
    return cels;
}

void RStarsDraw::vdStarDone(vObject&, int notice) {
    if (notice == vObject::kStopped) vdDeleteObjectPtr(mStar);
}

void RStarsDraw::ComputeZones() {
    const Rect& a = gDriver->layout.GetDisplayRect();
    const Rect& d = gDriver->layout.GetDesignRect();
    // Clockwise from the top left corner. With a display of 0, 0, 1000, 700 and a design of 100,
    // 50, 900, 650, the first zone is 0, 0, 100, 50 and the second 100, 0, 900, 50. Where the two
    // rectangles share an edge the zones there are empty, and PlaceStar refuses them.
    mZones = {{{a.left, a.top, d.left, d.top},
               {d.left, a.top, d.right, d.top},
               {d.right, a.top, a.right, d.top},
               {d.right, d.top, a.right, d.bottom},
               {d.right, d.bottom, a.right, a.bottom},
               {d.left, d.bottom, d.right, a.bottom},
               {a.left, d.bottom, d.left, a.bottom},
               {a.left, d.top, d.left, d.bottom}}};
}

bool RStarsDraw::PlaceStar(int zone, int animationId) const {
    // A missing record also counts as no cels, so the lookup further down that uses the record
    // unchecked finds one.
    if (CountCels(animationId) == 0) return false;
    const Size size = vdGetAnimationBounds(animationId).GetSize();
    // The inset keeps a star's width free on both sides. A zone 200 wide and a star 40 wide leave
    // a room of 120 that starts at 40; offsets from 0 to 120 put the star's right edge between 80
    // and 200, still in the zone. The next test thus asks for a zone at least three stars wide and
    // high.
    const Rect room = mZones[zone].Inset(size.width, size.height);
    if (size.IsEmpty() || room.Width() < size.width || room.Height() < size.height) return false;

    RandomFloatPool& random = GetRandomFloatPool();
    const Point offset{random.NextUpTo(room.Width()), random.NextUpTo(room.Height())};
    const Rect star = Rect::At(room.TopLeft() + offset, size);
    const Rect& design = gDriver->layout.GetDesignRect();
    if (design.Contains(star.TopLeft()) || design.Contains(star.BottomRight())) return false;
    vdFindFrameRecord(animationId)->setRect(star);
    return true;
}

}  // namespace Tintora
