/*
 * Ties a page object to its record in the shared movie keeper. LoadData opens the movie in the
 * page's archive and has the keeper make a record, which comes back through SetRecord; the playing
 * calls are passed on with that record and do nothing without one. UnloadData gives back the
 * record and then the lock on the resource. Where a call may come after the keeper is gone,
 * HasSharedMovie is asked first, since GetSharedMovie would make a new one.
 */
#include "Tintora/document/objects/RMoviePageObject.h"

#include "Tintora/Sources/vDriver/movies/EmbeddedMovies.h"
#include "Tintora/document/files/RGVXFile.h"
#include "Tintora/document/objects/MediaFileHelpers.h"
#include "Tintora/document/objects/RMovie.h"
#include "Tintora/document/pages/RDocumentTransformer.h"

namespace Tintora {

RMoviePageObject::RMoviePageObject(FourCC type, int id, std::uint32_t extra)
    : RPageObject(type, id), mPlaySettings(PlaySettings::Unpack(extra)) {
    SetPlayable(true);
}

// The copy reads the movie from its owner's archive once it is loaded.
RMoviePageObject::RMoviePageObject(const RMoviePageObject& source) : RPageObject(source) {
    SetPlayable(false);
}

RMoviePageObject::~RMoviePageObject() {
    RMoviePageObject::UnloadData();
}

void RMoviePageObject::SetRect(const Rect& rect) {
    mRect = rect;
    // mRect is in the screen's scale, the stored size in the document's; GetEntryExtra packs the
    // latter.
    mPlaySettings.size = RDocumentTransformer().ScaleToDocument(Rect::OfSize(rect.GetSize())).GetSize();
    if (mMovieRecord) GetSharedMovie().SetObjectRect(mMovieRecord, rect);
}

void RMoviePageObject::ShowAt(const Rect& rect) {
    if (HasSharedMovie() && mMovieRecord) {
        // For a record with a sprite the keeper writes the new rectangle into mRect. Putting the
        // old one back moves only what is shown, not the object's own place.
        const Rect kept = mRect;
        GetSharedMovie().SetObjectRect(mMovieRecord, rect);
        mRect = kept;
    }
}

Rect RMoviePageObject::GetScreenRect() const {
    return HasSharedMovie() && mMovieRecord ? GetSharedMovie().GetObjectRect(mMovieRecord) : Rect{};
}

Rect RMoviePageObject::GetNaturalRect() const {
    if (!mMovieRecord || !mMovieRecord->HasMovie() || !mRect.IsEmpty()) return RPageObject::GetNaturalRect();
    return Rect::OfSize(mMovieRecord->mMovie->GetSize());
}

void RMoviePageObject::LoadData(bool onScreen) {
    // A record made without a screen object is kept and only gets one; the movie is not opened
    // twice.
    if (mMovieRecord) {
        if (onScreen) GetSharedMovie().MakeScreenObject(*mMovieRecord);
        return;
    }
    std::unique_ptr<platform::MovieReader> movie;
    RGVXFile* file = GetArchive();
    // A movie that cannot be opened still gets a record, which shows nothing.
    SetPlayable(file && OpenMovieFromArchive(*file, GetId(), movie, mMovieLock) == kNoError);
    GetSharedMovie().CreateMovieObject(std::move(movie), this, onScreen);
    mLoaded = true;
    // A deleted object stays loaded, but its movie is kept out of sight.
    if (mMovieRecord && !IsDeleted()) return;
    if (mMovieRecord) GetSharedMovie().SetHidden(mMovieRecord, true);
}

// Every movie that a page keeps was written by this program, so one whose atoms do not read is damaged; one that
// reads but cannot be played here still shows nothing, as before.
bool RMoviePageObject::IsDataDamaged() const {
    RGVXFile* file = GetArchive();
    std::uint32_t offset = 0;
    // An archive that is absent or does not open, or a resource that is not found in it, counts as
    // damage too.
    if (!file || (!file->IsOpen() && file->Open() != kNoError) ||
        RGVXFile::GetResourceDataOffset(file->GetArchive(), GetId(), GetType(), offset) != kNoError)
        return true;
    return !IsEmbeddedMovieWhole(file->GetPath().native(), offset);
}

void RMoviePageObject::UnloadData() {
    // The record goes before the lock, because its reader plays from the locked resource.
    if (HasSharedMovie() && mMovieRecord) GetSharedMovie().ReleaseMovie(mMovieRecord);
    mMovieRecord = nullptr;
    mLoaded = false;
    if (mMovieLock) {
        if (RGVXFile* file = GetArchive()) (void)file->UnlockResource(mMovieLock);
        mMovieLock = {};
    }
}

bool RMoviePageObject::Draw(const Rect& rect, dcPortID port) {
    if (IsDeleted()) return false;
    // An object that is not loaded is loaded for this one drawing and unloaded again, so its
    // resource does not stay locked.
    const bool wasLoaded = mMovieRecord != nullptr;
    if (!wasLoaded) LoadData(false);
    const bool drawn = mMovieRecord && mMovieRecord->HasMovie();
    if (drawn) GetSharedMovie().DrawMovieFrame(mMovieRecord, rect, port);
    if (!wasLoaded) UnloadData();
    return drawn;
}

void RMoviePageObject::Hide() {
    RPageObject::Hide();
    if (mMovieRecord) {
        // Stopped as well as hidden, so that Show brings back a still picture and not a running
        // movie.
        GetSharedMovie().StopMovie(mMovieRecord);
        GetSharedMovie().SetHidden(mMovieRecord, true);
    }
}

void RMoviePageObject::Show() {
    RPageObject::Show();
    if (mMovieRecord) GetSharedMovie().SetHidden(mMovieRecord, false);
}

void RMoviePageObject::StartPlaying() {
    if (mMovieRecord && !IsDeleted()) GetSharedMovie().StartMovie(mMovieRecord);
}

void RMoviePageObject::StopPlaying() {
    if (mMovieRecord) GetSharedMovie().StopMovie(mMovieRecord);
}

bool RMoviePageObject::IsPlaying() const {
    return HasSharedMovie() && GetSharedMovie().IsPlaying(mMovieRecord);
}

void RMoviePageObject::Rewind() {
    if (mMovieRecord) GetSharedMovie().RewindMovie(mMovieRecord);
}

void RMoviePageObject::StepForward() {
    if (mMovieRecord) (void)GetSharedMovie().StepForward(mMovieRecord);
}

void RMoviePageObject::StepBack() {
    if (mMovieRecord) (void)GetSharedMovie().StepBack(mMovieRecord);
}

}  // namespace Tintora
