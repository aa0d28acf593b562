#include "Gravix/audio/export/FileOutputUnit.h"

#include <vector>

#include "Gravix/additions/CAException.h"
#include "platform/audio/SoundFile.h"

using platform::Status;

void FileOutputUnit::SetFile(std::filesystem::path path, platform::FourCC fileType, platform::FourCC compression,
                             const platform::AudioFormat& format, std::int64_t frames) {
    mPath = std::move(path);
    mFileType = fileType;
    mCompression = compression;
    mFormat = format;
    mFrames = frames;
}

Status FileOutputUnit::Start() {
    mPulled = 0;
    const Status status = Export(mCompression);
    // A file that could not be written in the asked compression is written plain, but only while no sound has been
    // pulled: a second pull would begin where the first stopped.
    if (status != platform::kNoError && status != kMissingObjectError && mPulled == 0 &&
        mCompression != platform::kNativeCompression)
        return Export(platform::kNativeCompression);
    return status;
}

Status FileOutputUnit::Export(platform::FourCC compression) {
    Status status = platform::kNoError;
    const auto writer = platform::SoundFileWriter::Create(mPath, mFileType, compression, mFormat, status);
    if (!writer) return status;

    mRunning = true;
    platform::SliceBuffer buffer;
    std::vector<float> samples;
    while (mRunning && mPulled < mFrames) {
        platform::AudioSlice slice =
            buffer.Slice(mPulled, std::min<std::int64_t>(platform::kSliceFrames, mFrames - mPulled));
        const Status pulled = PullInput(slice);
        // The chain answers the end of its sound as end of file.
        if (pulled == platform::kEndOfFileError) break;
        if (pulled != platform::kNoError) {
            mRunning = false;
            return pulled;
        }
        mPulled += slice.Frames();
        samples.clear();
        for (std::int64_t frame = 0; frame < slice.Frames(); ++frame) {
            samples.push_back(slice.left[frame]);
            if (mFormat.channels == 2) samples.push_back(slice.right[frame]);
        }
        if (const Status written = writer->Write(samples); written != platform::kNoError) {
            mRunning = false;
            return written;
        }
    }
    mRunning = false;
    return writer->Finish();
}
