#include "Gravix/audio/sources/AULimitedSource.h"

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/foundation/AUBufferListUtils.h"
#include "platform/audio/AUBase.h"

void AULimitedSource::Prepare(int sampleRate, std::uint32_t quality) {
    if (!mProvider) mProvider = CreateDataProvider();
    mConverter = AUFormatConverterBase::Create(*mProvider, sampleRate, quality);
    if (!mConverter) throw CAException(platform::kAudioFormatNotSupported);
}

Status AULimitedSource::Fill(platform::AudioSlice& slice) {
    std::int64_t produced = 0;
    const Status status = mConverter->FillBufferList(slice, produced);
    platform::AudioSlice rest = slice.From(produced);
    AUBufferListUtils::SilenceBuffer(rest);
    slice.silent = produced == 0;
    return status == platform::kEndOfFileError ? kNoError : status;
}
