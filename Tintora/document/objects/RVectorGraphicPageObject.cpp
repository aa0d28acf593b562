#include "Tintora/document/objects/RVectorGraphicPageObject.h"

#include "Gravix/flash/streams/mstream.h"
#include "Tintora/Sources/vDriver/flash/FlashScreenObject.h"
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"
#include "Tintora/document/objects/RFlash.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RDocumentTransformer.h"

namespace Tintora {
namespace {

// Null when the bytes that the record was made from still describe it.
OwnedHandle ChangedDataOf(const RFlashMovie* record) {
    swf::mstream out;
    if (!record || !record->IsRecolored() || record->WriteMovieData(out) != kNoError) return nullptr;
    return memMakeHandle(out.getBuffer());
}

}  // namespace

RVectorGraphicPageObject::RVectorGraphicPageObject(FourCC type, int id, std::uint32_t extra)
    : RPageObject(type, id), mPlaySettings(PlaySettings::Unpack(extra)) {
    SetPlayable(true);
}

RVectorGraphicPageObject::RVectorGraphicPageObject(const RVectorGraphicPageObject& source)
    : RPageObject(source), mPlaySettings(source.mPlaySettings) {
    if (OwnedHandle changed = ChangedDataOf(source.GetRecord())) mData = std::move(changed);
}

RVectorGraphicPageObject::~RVectorGraphicPageObject() {
    RFlash::ForgetObject(*this);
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
    mPlaySettings.size = RDocumentTransformer().ScaleToDocument(Rect::OfSize(rect.GetSize())).GetSize();
    ShowAt(rect);
}

void RVectorGraphicPageObject::ShowAt(const Rect& rect) {
    if (mFlashRecord) mFlashRecord->SetRect(rect);
    Redraw();
}

Rect RVectorGraphicPageObject::GetNaturalRect() const {
    if (!mFlashRecord || (!mPlaySettings.size.IsEmpty() && !mRect.IsEmpty())) return RPageObject::GetNaturalRect();
    return RDocumentTransformer().ScaleToCanvas(Rect::OfSize(mFlashRecord->GetNaturalSize()));
}

void RVectorGraphicPageObject::UpdateData() {
    if (OwnedHandle changed = ChangedDataOf(mFlashRecord.get())) mData = std::move(changed);
}

std::unique_ptr<RFlashMovie> RVectorGraphicPageObject::MakeRecord(const Rect& area) const {
    auto record = std::make_unique<RFlashMovie>(area);
    swf::mstream in{ByteSpan(memBytes(mData))};
    if (!record->Load(in)) return nullptr;
    ApplyFlips(*record);
    return record;
}

void RVectorGraphicPageObject::LoadData(bool onScreen) {
    const Rect view = PageScreen::CanvasRect();
    if (!mFlashRecord) {
        if (ReadData()) mFlashRecord = MakeRecord(view);
        if (!mFlashRecord) return;
        mLoaded = true;
        SetPlayable(mFlashRecord->IsAnimated());
        if (!mRect.Intersects(view)) mRect = GetNaturalRect().MovedTo(view.TopLeft());
        mFlashRecord->SetRect(mRect);
    }
    if (onScreen && !mScreenObject) {
        mScreenObject = std::make_unique<FlashScreenObject>(*mFlashRecord, view);
        mScreenObject->SetHidden(IsDeleted());
    }
}

// The record goes too, since the next screen may have another canvas.
void RVectorGraphicPageObject::UnloadData() {
    UpdateData();
    mScreenObject.reset();
    mFlashRecord.reset();
    mLoaded = false;
}

bool RVectorGraphicPageObject::Draw(const Rect& rect, dcPortID port) {
    if (IsDeleted()) return false;
    if (mFlashRecord && rect == mFlashRecord->GetRect()) return mFlashRecord->Draw(port);

    UpdateData();
    const std::unique_ptr<RFlashMovie> still = ReadData() ? MakeRecord(rect) : nullptr;
    if (!still) return false;
    still->SetRect(rect);
    return still->Draw(port);
}

void RVectorGraphicPageObject::Hide() {
    RPageObject::Hide();
    StopPlaying();
    if (mScreenObject) mScreenObject->SetHidden(true);
}

void RVectorGraphicPageObject::Show() {
    RPageObject::Show();
    if (mScreenObject) mScreenObject->SetHidden(false);
}

void RVectorGraphicPageObject::StartPlaying() {
    if (mScreenObject && !IsDeleted()) mFlashRecord->Start();
}

void RVectorGraphicPageObject::StopPlaying() {
    if (mFlashRecord) mFlashRecord->Stop();
}

bool RVectorGraphicPageObject::IsPlaying() const {
    return mFlashRecord && mFlashRecord->IsPlaying();
}

void RVectorGraphicPageObject::Rewind() {
    if (mFlashRecord) mFlashRecord->Rewind();
    Redraw();
}

void RVectorGraphicPageObject::StepForward() {
    if (mFlashRecord) mFlashRecord->StepForward();
    Redraw();
}

void RVectorGraphicPageObject::StepBack() {
    if (mFlashRecord) mFlashRecord->StepBack();
    Redraw();
}

bool RVectorGraphicPageObject::TrackPointer(swf::player::pointerEvent event, Point where) {
    if (!mScreenObject || IsDeleted() || !IsPlaying()) return false;
    const bool taken = mFlashRecord->TrackPointer(event, where);
    if (mFlashRecord->GetPlayer().getDisplayList().isChanged()) Redraw();
    return taken;
}

void RVectorGraphicPageObject::Redraw() {
    if (mScreenObject) mScreenObject->Update();
}

}  // namespace Tintora
