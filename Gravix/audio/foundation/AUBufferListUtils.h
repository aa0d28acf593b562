#pragma once

#include "platform/audio/AudioFormat.h"

// What is done to the buffers of a slice as a whole.
struct AUBufferListUtils {
    static void SilenceBuffer(platform::AudioSlice& list);
    // As many frames as both hold. The copy keeps the source's silence mark.
    static void CopyContents(platform::AudioSlice& to, const platform::AudioSlice& from);
    // False for a list that holds no sound to use: no frames, or channels that do not match, as at the end of data.
    static bool BufferIsValid(const platform::AudioSlice& list);
    // Makes the list carry the format's channels; false when it cannot. A mono format's one channel is the left, and
    // the right becomes its copy.
    static bool FixChannelCount(platform::AudioSlice& list, const platform::AudioFormat& format);
};
