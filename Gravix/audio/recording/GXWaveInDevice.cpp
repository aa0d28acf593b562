/*
 * Turns the microphone's mono float slices into 8- or 16-bit samples in a linked queue of client
 * buffers. SetFormat has to come before Start, since it sets up the converter and the sizes that
 * the input thread uses. Start goes to the head of the queue, IOProc fills buffer after buffer
 * through Write, and Stop zeroes what was left unfilled. One guard covers the queue, the write
 * position and the callback, and the client's callback is called with it held.
 */
#include "Gravix/audio/recording/GXWaveInDevice.h"

#include <cmath>

#include "Gravix/additions/CAException.h"
#include "platform/audio/AUBase.h"
#include "platform/base/Immortal.h"

namespace {

constexpr int kHighestRate = 192000;

}  // namespace

GXWaveInDevice& GXWaveInDevice::GetInstance() {
    // The constructor is private, but a local type inside a member function may use it, which
    // gives Immortal something it can construct.
    struct Shared : GXWaveInDevice {};
    return platform::Immortal<Shared>();
}

void GXWaveInDevice::SetFormat(const platform::AudioFormat& format) {
    // Initialize takes the guard again on the same thread, so it has to be re-entrant.
    const CAGuard::Locker locker(mBufferGuard);
    if (IsRunning()) throw CAException(kWaveStillRecording);
    mFormat = format;
    Initialize();
}

void GXWaveInDevice::Initialize() {
    const CAGuard::Locker locker(mBufferGuard);
    // The big-endian flag is required of 8-bit formats too, although Write stores those as single
    // bytes.
    const bool supported = !mFormat.isFloat && (mFormat.channels == 1 || mFormat.channels == 2) &&
                           (mFormat.bits == 8 || mFormat.bits == 16) && mFormat.isBigEndian && mFormat.sampleRate > 0 &&
                           mFormat.sampleRate <= kHighestRate;
    if (!supported) throw CAException(platform::kAudioFormatNotSupported);
    mConverter.reset();
    const AUHardwareDevice& input = *AUHardwareDeviceManager::GetDefaultManager().GetDevice(GetDeviceID());
    const platform::AudioFormat heard = input.GetInputFormat();
    if (mFormat.sampleRate != heard.sampleRate) {
        mConverter.emplace(heard.channels, heard.sampleRate, mFormat.sampleRate);
        if (!mConverter->IsValid()) throw CAException(platform::kAudioFormatNotSupported);
    }
    mMaxChunkBytes = ConvertedFrames(input.GetIOBufferSize()) * mFormat.BytesPerFrame();
    // IOProc caps its resize at this same frame count, so the vector keeps its storage while
    // recording.
    mConverted.reserve(mMaxChunkBytes / mFormat.BytesPerFrame());
    mCurrent = nullptr;
    mWritePosition = 0;
    AUDefaultInputDevice::Initialize();
    Send(waveInMessage::kOpened, nullptr, 0);
}

std::size_t GXWaveInDevice::ConvertedFrames(std::int64_t heardFrames) const {
    constexpr std::int64_t kResamplerSlack = 64;
    return static_cast<std::size_t>(heardFrames * mFormat.sampleRate / platform::kOutputSampleRate + kResamplerSlack);
}

void GXWaveInDevice::TearDown() {
    AUDefaultInputDevice::TearDown();
    const CAGuard::Locker locker(mBufferGuard);
    mConverter.reset();
    Send(waveInMessage::kClosed, nullptr, 0);
}

void GXWaveInDevice::SetCallback(waveInProc callback, std::uintptr_t instance) {
    const CAGuard::Locker locker(mBufferGuard);
    mCallback = std::move(callback);
    mCallbackInstance = instance;
}

void GXWaveInDevice::PrepareBuffer(WAVEHDR& header) {
    const CAGuard::Locker locker(mBufferGuard);
    // The flags are assigned whole, so preparing a filled buffer again also clears kDone, and
    // Unfilled can pick it once more.
    header.flags = WAVEHDR::kPrepared;
    header.next = nullptr;
    header.reserved = 0;
}

void GXWaveInDevice::AddBuffer(WAVEHDR& header) {
    const CAGuard::Locker locker(mBufferGuard);
    header.next = nullptr;
    // The walk ends at the tail or at the buffer itself, so one that is queued twice is never
    // linked behind itself, which would turn the queue into a ring.
    WAVEHDR** end = &mFirst;
    while (*end && *end != &header) end = &(*end)->next;
    *end = &header;
}

void GXWaveInDevice::ClearQueue() {
    const CAGuard::Locker locker(mBufferGuard);
    mFirst = mCurrent = nullptr;
    mWritePosition = 0;
}

bool GXWaveInDevice::Start() {
    {
        const CAGuard::Locker locker(mBufferGuard);
        // An empty queue counts as success, but the microphone is not opened.
        if (!mFirst || IsRunning()) return true;
        // All buffers are checked before any flag or position changes, so a refusal leaves the
        // queue as it was.
        for (WAVEHDR* header = mFirst; header; header = header->next)
            if (!(header->flags & WAVEHDR::kPrepared)) throw CAException(kWaveUnprepared);
        for (WAVEHDR* header = mFirst; header; header = header->next) header->flags &= ~WAVEHDR::kDone;
        mCurrent = mFirst;
        mWritePosition = 0;
        mTime = 0;
        if (mConverter) mConverter->Clear();
        // Set before the input starts, because IOProc drops every slice that arrives while this is
        // false.
        mRunning = true;
    }
    if (AUDefaultInputDevice::Start()) return true;
    const CAGuard::Locker locker(mBufferGuard);
    mRunning = false;
    throw CAException(kWaveNoDevice);
}

void GXWaveInDevice::Stop() {
    if (!IsRunning()) return;
    {
        // The guard is let go before the base's Stop. IOProc takes it too, so waiting for that
        // thread with the guard held could block both for good.
        const CAGuard::Locker locker(mBufferGuard);
        mRunning = false;
    }
    // Waits for the microphone's thread, so that no slice is heard after this.
    AUDefaultInputDevice::Stop();
    const CAGuard::Locker locker(mBufferGuard);
    // Everything from the write position on is zeroed. With 1000 bytes written to a 4096-byte
    // buffer, the last 3096 are cleared, and so is the whole of each buffer behind it. When
    // mCurrent is null nothing is touched.
    bool unrecorded = false;
    for (WAVEHDR* header = mFirst; header; header = header->next) {
        if (header == mCurrent) unrecorded = true;
        if (unrecorded) {
            const std::uint32_t from = header == mCurrent ? mWritePosition : 0;
            std::fill(header->data + from, header->data + header->bufferLength, std::byte{0});
        }
    }
    for (WAVEHDR* header = mFirst; header; header = header->next) {
        header->flags &= ~WAVEHDR::kDone;
        Send(waveInMessage::kData, nullptr, 0);
    }
}

bool GXWaveInDevice::InstallIOProc() {
    bool installed = false;
    (void)CatchStatus([&] { installed = AUDefaultInputDevice::InstallIOProc(); });
    mIOProcInstalled = installed;
    return installed;
}

void GXWaveInDevice::RemoveIOProc() {
    (void)CatchStatus([&] { AUDefaultInputDevice::RemoveIOProc(); });
    // Cleared even if the base throws, since IsRunning reads this flag, and SetFormat and
    // waveInClose refuse while it is set.
    mIOProcInstalled = false;
}

std::int64_t GXWaveInDevice::GetPosition() const {
    const CAGuard::Locker locker(mBufferGuard);
    // Counts frames written at the client's rate, not bytes. It keeps its value after Stop until
    // the next Start.
    return mTime;
}

WAVEHDR* GXWaveInDevice::Unfilled(WAVEHDR* header) {
    while (header && (header->flags & WAVEHDR::kDone)) header = header->next;
    return header;
}

void GXWaveInDevice::IOProc(std::span<const float> mono) {
    const CAGuard::Locker locker(mBufferGuard);
    if (!mRunning || !mFirst) return;
    // Past the last queued buffer, the next slice starts again at the first that its client has prepared and queued
    // anew. Until there is one what is heard is dropped: a filled buffer is the client's, and writing over it would
    // lose a recording that ran to its end before it was stopped.
    if (!mCurrent && !Unfilled(mFirst)) return;
    if (mConverter) {
        if (!mConverter->Put(mono)) return;
        mConverted.resize(std::min(ConvertedFrames(std::ssize(mono)), mMaxChunkBytes / mFormat.BytesPerFrame()));
        // Only as many samples as the resampler really gave are taken; the rest of the vector
        // holds nothing from this slice.
        mono = std::span(mConverted).first(mConverter->Get(mConverted));
    }
    if (!mCurrent) {
        mCurrent = Unfilled(mFirst);
        mWritePosition = 0;
    }
    for (const float sample : mono) {
        // When the queue runs out in mid-slice, the remaining samples are dropped and not counted
        // in mTime.
        if (!mCurrent) break;
        for (int channel = 0; channel < mFormat.channels; ++channel) Write(sample);
        ++mTime;
    }
}

// The buffers take the stored form of the engine's sounds: 8-bit samples unsigned, 16-bit ones big-endian.
void GXWaveInDevice::Write(float sample) {
    // Without the clamp a louder sample would wrap round in the casts below. In 8 bits, -1 becomes
    // 1, 0 becomes 128 and 1 becomes 255; in 16 bits, 0.5 becomes 16384, stored as 0x40, 0x00.
    const float level = std::clamp(sample, -1.0F, 1.0F);
    WAVEHDR& header = *mCurrent;
    if (mFormat.bits == 8) {
        header.data[mWritePosition++] = static_cast<std::byte>(std::lround(level * 127.0F) + 128);
    } else {
        const auto value = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(level * 32767.0F)));
        header.data[mWritePosition++] = static_cast<std::byte>(value >> 8);
        header.data[mWritePosition++] = static_cast<std::byte>(value & 0xFF);
    }
    // The buffer is closed as soon as another sample would not fit, without waiting for one: a
    // 4-byte buffer of 16-bit samples closes right after its second sample.
    if (mWritePosition + mFormat.bits / 8 > header.bufferLength) {
        header.bytesRecorded = header.bufferLength;
        header.flags |= WAVEHDR::kDone;
        // The device moves on before the message goes out, so a client that prepares or queues
        // buffers from its callback finds it finished with this one.
        mCurrent = Unfilled(header.next);
        mWritePosition = 0;
        Send(waveInMessage::kData, &header, header.bufferLength);
    }
}

void GXWaveInDevice::Send(waveInMessage message, WAVEHDR* header, std::uint32_t bytes) {
    if (mCallback) mCallback(this, message, mCallbackInstance, header, bytes);
}
