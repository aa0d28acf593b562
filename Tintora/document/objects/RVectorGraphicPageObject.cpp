/*
 * Ties a Flash object on a page to the shared RFlash keeper, which owns the record that plays and
 * draws it. LoadData hands the bytes to the keeper, and SetRecord notes the record it gives, with
 * mLoaded following along. The bytes in mData stay valid until the record is recolored; copying,
 * updating and unloading then write them anew from it. Calls that make sense only with a keeper
 * already there ask for it with false and do nothing when the answer is null.
 */
#include "Tintora/document/objects/RVectorGraphicPageObject.h"

#include "Gravix/flash/streams/mstream.h"
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"
#include "Tintora/document/objects/RFlash.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RDocumentTransformer.h"

namespace Tintora {
namespace {

// Null when the bytes that the record was made from still describe it.
OwnedHandle ChangedDataOf(const RFlashMovie* record) {
    swf::mstream out;
    // A failed write answers null as well, so the callers keep the bytes they had.
    if (!record || !record->IsRecolored() || record->WriteMovieData(out) != kNoError) return nullptr;
    return memMakeHandle(out.getBuffer());
}

}  // namespace

RVectorGraphicPageObject::RVectorGraphicPageObject(FourCC type, int id, std::uint32_t extra)
    : RPageObject(type, id), mPlaySettings(PlaySettings::Unpack(extra)) {
    // This holds until a record is given; SetRecord then corrects it for a movie that is not
    // animated.
    SetPlayable(true);
}

RVectorGraphicPageObject::RVectorGraphicPageObject(const RVectorGraphicPageObject& source)
    : RPageObject(source), mPlaySettings(source.mPlaySettings) {
    // The base copy took the source's bytes, which lack a recoloring that lives only in its
    // record. The record itself is not shared: the copy starts without one.
    if (OwnedHandle changed = ChangedDataOf(source.GetRecord())) mData = std::move(changed);
}

RVectorGraphicPageObject::~RVectorGraphicPageObject() {
    if (RFlash* flash = RFlash::GetInstance(false)) flash->ReleaseMovie(mFlashRecord);
}

void RVectorGraphicPageObject::SetRecord(RFlashMovie* record) {
    mFlashRecord = record;
    // Clearing the record leaves the playable flag as the last record set it.
    mLoaded = record != nullptr;
    if (record) SetPlayable(record->IsAnimated());
}

void RVectorGraphicPageObject::SetPlaySettings(const PlaySettings& settings) {
    mPlaySettings = settings;
    if (mFlashRecord) ApplyFlips(*mFlashRecord);
    Redraw();
}

void RVectorGraphicPageObject::ApplyFlips(RFlashMovie& record) const {
    record.SetFlip(mPlaySettings.flips & PlaySettings::kFlipHorizontal,
                   mPlaySettings.flips & PlaySettings::kFlipVertical);
}

void RVectorGraphicPageObject::SetRect(const Rect& rect) {
    mRect = rect;
    // With a record, the keeper does the scaling. ScaleObject is passed no rectangle, so ShowAt
    // gives the record the new one first.
    if (RFlash* flash = RFlash::GetInstance(false); flash && mFlashRecord) {
        ShowAt(rect);
        flash->ScaleObject(mFlashRecord, RDocumentTransformer());
        return;
    }
    // Without a record only the size is kept, in document units. A rectangle 100 wide and 50 high
    // at (20, 30) is scaled as 100 by 50 at (0, 0).
    mPlaySettings.size = RDocumentTransformer().ScaleToDocument(Rect::OfSize(rect.GetSize())).GetSize();
}

void RVectorGraphicPageObject::ShowAt(const Rect& rect) {
    if (mFlashRecord) mFlashRecord->SetRect(rect);
    Redraw();
}

Rect RVectorGraphicPageObject::GetNaturalRect() const {
    // An object that has both a stored size and a rectangle keeps the size of its rectangle. If
    // either is empty, a loaded one answers the movie's own size, scaled to the canvas.
    if (!mFlashRecord || (!mPlaySettings.size.IsEmpty() && !mRect.IsEmpty())) return RPageObject::GetNaturalRect();
    return RDocumentTransformer().ScaleToCanvas(RFlash::GetInstance(true)->GetObjectRect(mFlashRecord));
}

void RVectorGraphicPageObject::UpdateData() {
    if (OwnedHandle changed = ChangedDataOf(mFlashRecord)) mData = std::move(changed);
}

void RVectorGraphicPageObject::LoadData(bool onScreen) {
    RFlash& flash = *RFlash::GetInstance(true);
    flash.SetViewRect(PageScreen::CanvasRect());
    // A loaded object goes on only to get its screen object; one that is not loaded needs its
    // bytes first.
    if (mFlashRecord && !onScreen) return;
    if (!mFlashRecord && !ReadData()) return;
    (void)flash.AttachMovie(memBytes(mData), *this, onScreen);
}

bool RVectorGraphicPageObject::IsDataDamaged() const {
    if (mFlashRecord) return false;
    const OwnedHandle data = CopyData();
    swf::movieData whole;
    // The framing is checked first, then a throwaway movie tries to load the contents. Each pass
    // gets its own stream, because reading moves a stream forward.
    swf::mstream framing{ByteSpan(memBytes(data))};
    if (whole.readWhole(framing) != kNoError) return true;
    RFlashMovie movie(mRect);
    swf::mstream in{ByteSpan(memBytes(data))};
    return !movie.Load(in);
}

// The record goes too, since the next screen may have another canvas.
void RVectorGraphicPageObject::UnloadData() {
    // Must run while the record still exists, or a recoloring would be lost.
    UpdateData();
    if (RFlash* flash = RFlash::GetInstance(false)) {
        // The sprite is found through the record, so it is detached before the record is released.
        flash->DetachSprite(mFlashRecord);
        flash->ReleaseMovie(mFlashRecord);
    }
    SetRecord(nullptr);
}

bool RVectorGraphicPageObject::Draw(const Rect& rect, dcPortID port) {
    if (IsDeleted()) return false;
    RFlash& flash = *RFlash::GetInstance(true);
    // The whole rectangle is compared, so the same size at another place is drawn as a still too.
    if (mFlashRecord && rect == mFlashRecord->GetRect()) return flash.DrawObjectAt(mFlashRecord, rect.TopLeft(), port);

    // A still of another size is drawn from a record of its own, so that the shown one keeps its frame buffer.
    UpdateData();
    // ReadData leaves filled bytes alone, so a recoloring just stored by UpdateData is what gets
    // drawn. An object that is not loaded reads its resource here and keeps it.
    if (!ReadData()) return false;
    RFlashMovie still(rect);
    swf::mstream in{ByteSpan(memBytes(mData))};
    if (!still.Load(in)) return false;
    // The flips are kept in the play settings, not in the movie's bytes, so a new record needs
    // them set.
    ApplyFlips(still);
    still.SetRect(rect);
    return still.Draw(port);
}

void RVectorGraphicPageObject::Hide() {
    RPageObject::Hide();
    // StopPlaying does not ask whether the object is deleted, so it still works after the base
    // class has marked it.
    StopPlaying();
    if (RFlash* flash = RFlash::GetInstance(false)) flash->SetHidden(mFlashRecord, true);
}

void RVectorGraphicPageObject::Show() {
    // The mark must go before StartPlaying will work again. Playing that Hide stopped is not
    // resumed here.
    RPageObject::Show();
    if (RFlash* flash = RFlash::GetInstance(false)) flash->SetHidden(mFlashRecord, false);
}

void RVectorGraphicPageObject::StartPlaying() {
    if (!IsDeleted()) RFlash::GetInstance(true)->StartMovie(mFlashRecord);
}

void RVectorGraphicPageObject::StopPlaying() {
    if (RFlash* flash = RFlash::GetInstance(false)) flash->StopMovie(mFlashRecord);
}

bool RVectorGraphicPageObject::IsPlaying() const {
    return mFlashRecord && mFlashRecord->IsPlaying();
}

void RVectorGraphicPageObject::Rewind() {
    RFlash::GetInstance(true)->RewindMovie(mFlashRecord);
}

void RVectorGraphicPageObject::StepForward() {
    (void)RFlash::GetInstance(true)->StepForward(mFlashRecord);
}

void RVectorGraphicPageObject::StepBack() {
    (void)RFlash::GetInstance(true)->StepBack(mFlashRecord);
}

bool RVectorGraphicPageObject::TrackPointer(swf::player::pointerEvent event, Point where) {
    RFlash* flash = RFlash::GetInstance(false);
    // IsPlaying is false without a record, so the lines below can use mFlashRecord untested.
    if (!flash || !flash->HasScreenObject(mFlashRecord) || IsDeleted() || !IsPlaying()) return false;
    const bool taken = mFlashRecord->TrackPointer(event, where);
    // An event can change the picture without being taken, so the display list decides on the
    // redraw, not the answer.
    if (mFlashRecord->GetPlayer().getDisplayList().isChanged()) Redraw();
    return taken;
}

void RVectorGraphicPageObject::Redraw() {
    if (RFlash* flash = RFlash::GetInstance(false)) flash->Redraw(mFlashRecord);
}

}  // namespace Tintora
