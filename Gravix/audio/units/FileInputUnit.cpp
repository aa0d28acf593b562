#include "Gravix/audio/units/FileInputUnit.h"

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/foundation/AUBufferListUtils.h"

void FileInputUnit::SetSource(std::unique_ptr<AULimitedSource> source) {
    if (source) source->Prepare(mSampleRate, mRenderQuality);
    const CAGuard::Locker locker(mPropertyGuard);
    mSource = std::move(source);
}

void FileInputUnit::SetSampleRate(int sampleRate) {
    if (sampleRate == mSampleRate) return;
    const CAGuard::Locker locker(mPropertyGuard);
    mSampleRate = sampleRate;
    PrepareSource();
}

void FileInputUnit::SetRenderQuality(std::uint32_t quality) {
    if (quality == mRenderQuality) return;
    const CAGuard::Locker locker(mPropertyGuard);
    mRenderQuality = quality;
    PrepareSource();
}

void FileInputUnit::PrepareSource() {
    auto source = std::move(mSource);
    if (source) source->Prepare(mSampleRate, mRenderQuality);
    mSource = std::move(source);
}

platform::AudioFormat FileInputUnit::GetInputFormat() const {
    const CAGuard::Locker locker(mPropertyGuard);
    return mSource ? mSource->GetFormat() : platform::AudioFormat();
}

std::int64_t FileInputUnit::GetDuration() const {
    const CAGuard::Locker locker(mPropertyGuard);
    return mSource ? mSource->GetDuration() : 0;
}

void FileInputUnit::Reset() {
    const CAGuard::Locker locker(mPropertyGuard);
    if (mSource) mSource->Reset();
}

Status FileInputUnit::DoRender(platform::AudioSlice& slice) {
    const CAGuard::Locker locker(mPropertyGuard);
    const Status status = mSource ? CatchStatus([&] { ThrowIfError(mSource->Fill(slice)); }) : kNoError;
    if (!mSource || status != kNoError) AUBufferListUtils::SilenceBuffer(slice);
    return status;
}
