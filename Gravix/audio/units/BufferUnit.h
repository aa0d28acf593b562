#pragma once

#include "Gravix/audio/units/RoundBufferListQueue.h"

// The buffer unit's properties, in any scope.
// std::uint32_t: the ring's size in frames, rounded up to whole blocks plus one.
inline constexpr platform::AudioUnitPropertyID kBufferProperty_Capacity = 64000;
// std::int64_t: the read position; reading gives the time just after the newest frame held.
inline constexpr platform::AudioUnitPropertyID kBufferProperty_Position = 64001;
// Two std::int64_t: the first and the write time of the frames held.
inline constexpr platform::AudioUnitPropertyID kBufferProperty_HeldRange = 64002;
// bool: the ring is kept across a reset.
inline constexpr platform::AudioUnitPropertyID kBufferProperty_KeepOnReset = 64003;

// Reads its input ahead, so that neither the disk nor a loop's jump holds up the render thread. Started and stopped
// by its owner, it keeps its ring filled in the background.
class BufferUnit : public platform::AUOutputBase {
public:
    [[nodiscard]] platform::Status Initialize() override;
    void Cleanup() override;
    void Reset() override;
    [[nodiscard]] platform::Status GetPropertyInfo(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                                   platform::AudioUnitElement element, std::uint32_t& outSize,
                                                   bool& outWritable) override;
    [[nodiscard]] platform::Status GetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                               platform::AudioUnitElement element, void* outData) override;
    [[nodiscard]] platform::Status SetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                               platform::AudioUnitElement element, const void* data,
                                               std::uint32_t size) override;

    [[nodiscard]] platform::Status Start() override;
    void Stop() override;
    bool IsRunning() const override { return mRunning; }
    // Fills the ring from the time on; 0 frames fills all of it. -50 without a time.
    [[nodiscard]] virtual platform::Status Prefetch(const std::int64_t* time, std::int64_t frames);
    std::int64_t GetLatency() const { return 0; }

protected:
    [[nodiscard]] platform::Status DoRender(platform::AudioSlice& slice) override;
    [[nodiscard]] platform::Status ChangeStreamFormat(platform::AudioUnitScope scope,
                                                      platform::AudioUnitElement element,
                                                      const platform::AudioFormat& oldFormat,
                                                      const platform::AudioFormat& newFormat) override;

private:
    // The queue takes the input when it is a new one.
    void BindQueue();

    RoundBufferListQueue mQueue;
    bool mKeepOnReset = false;
    std::atomic<bool> mRunning = false;
};
