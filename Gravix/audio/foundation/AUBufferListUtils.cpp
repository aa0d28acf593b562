/*
 * Works on both channels of a slice in step and keeps its silence mark in line with the samples.
 * The checks in BufferIsValid are what let FixChannelCount write to the right channel without a
 * length test of its own.
 */
#include "Gravix/audio/foundation/AUBufferListUtils.h"

#include <algorithm>

void AUBufferListUtils::SilenceBuffer(platform::AudioSlice& list) {
    std::ranges::fill(list.left, 0.0F);
    std::ranges::fill(list.right, 0.0F);
    list.silent = true;
}

void AUBufferListUtils::CopyContents(platform::AudioSlice& to, const platform::AudioSlice& from) {
    // If `to` is longer, its remaining frames keep their old samples.
    const std::int64_t frames = std::min(to.Frames(), from.Frames());
    std::copy_n(from.left.data(), frames, to.left.data());
    std::copy_n(from.right.data(), frames, to.right.data());
    to.silent = from.silent;
}

bool AUBufferListUtils::BufferIsValid(const platform::AudioSlice& list) {
    return list.Frames() > 0 && list.left.data() != nullptr && list.right.data() != nullptr &&
           list.right.size() == list.left.size();
}

bool AUBufferListUtils::FixChannelCount(platform::AudioSlice& list, const platform::AudioFormat& format) {
    if (!BufferIsValid(list)) return false;
    if (format.channels == 2) return true;
    if (format.channels != 1) return false;
    // When both views share the same memory the channels are equal already, and there is nothing
    // to copy.
    if (list.right.data() != list.left.data()) std::ranges::copy(list.left, list.right.begin());
    return true;
}
