#pragma once

#include <limits>
#include <optional>

#include "Gravix/audio/units/AUAdapterBase.h"
#include "Gravix/audio/units/AUParameterNameTracker.h"

// A stretch of a sound's timeline that has just been rendered.
struct AUTimeEvent {
    static constexpr unsigned kRendered = 0x01;
    static constexpr unsigned kTimeSet = 0x02;  // The current time was set since the last render.
    static constexpr unsigned kPastEnd = 0x04;  // Nothing was left to play.
    static constexpr unsigned kReachedEnd = 0x08;
    static constexpr unsigned kLooped = 0x10;

    std::int64_t position = 0;
    std::int64_t frames = 0;
    unsigned events = kRendered;
    // From the start of the slice to the end of the sound; none while a loop lies ahead.
    std::optional<std::int64_t> framesBeforeEnd;
};

// Told of the events of its mask, on the render thread. A status other than zero fails the render.
using AUTimeCallback = platform::Status (*)(void* refCon, const AUTimeEvent& event);
struct AUTimeNotification {
    AUTimeCallback callback = nullptr;
    void* refCon = nullptr;
    std::uint32_t eventMask = 0;
};
// The time manager's properties, in any scope. AUTimeNotification:
inline constexpr platform::AudioUnitPropertyID kTimeManagerProperty_Notification = 64000;
// Listed as writable, but neither read nor written: the kit answers that it has no such property.
inline constexpr platform::AudioUnitPropertyID kTimeManagerProperty_Unused1 = 64001;
inline constexpr platform::AudioUnitPropertyID kTimeManagerProperty_Unused2 = 64002;
// bool: kept and reported; the unit's timeline does not depend on it.
inline constexpr platform::AudioUnitPropertyID kTimeManagerProperty_Flag = 64003;

// Keeps a sound's own timeline in its parameters (all in frames, of the global scope) and pulls its input by that
// time. Times that are set are rounded down to a multiple of 16 frames, except the start and the end, which keep every
// frame.
class TimeManagerUnit : public AUAdapterBase, public AUParameterNameTracker {
public:
    static constexpr platform::AudioUnitParameterID kTimeManagerParam_StartTime = 0;
    static constexpr platform::AudioUnitParameterID kTimeManagerParam_EndTime = 1;
    static constexpr platform::AudioUnitParameterID kTimeManagerParam_CurrentTime = 2;
    static constexpr platform::AudioUnitParameterID kTimeManagerParam_IsLooped = 3;
    static constexpr platform::AudioUnitParameterID kTimeManagerParam_LoopStartTime = 4;
    static constexpr platform::AudioUnitParameterID kTimeManagerParam_LoopEndTime = 5;
    static constexpr platform::AudioUnitParameterID kTimeManagerParam_LoopCount = 6;
    // A loop count without end.
    static constexpr int kEndless = 0x100000;
    // The end of a timeline that has none, as a parameter value.
    static constexpr float kNoEnd = std::numeric_limits<float>::max();

    [[nodiscard]] platform::Status SetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                                                platform::AudioUnitElement element, float value) override;
    [[nodiscard]] platform::Status GetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                                                platform::AudioUnitElement element, float& value) const override;
    [[nodiscard]] platform::Status GetParameterInfo(platform::AudioUnitScope scope, platform::AudioUnitParameterID id,
                                                    platform::AudioUnitParameterInfo& outInfo) override;
    [[nodiscard]] platform::Status GetPropertyInfo(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                                   platform::AudioUnitElement element, std::uint32_t& outSize,
                                                   bool& outWritable) override;
    [[nodiscard]] platform::Status GetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                               platform::AudioUnitElement element, void* outData) override;
    [[nodiscard]] platform::Status SetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                               platform::AudioUnitElement element, const void* data,
                                               std::uint32_t size) override;

    // The loop is played its full count again.
    void Reset() override { mLoopsDone = 0; }

protected:
    // Every format is accepted.
    bool ValidFormat(platform::AudioUnitScope /*scope*/, platform::AudioUnitElement /*element*/,
                     const platform::AudioFormat& /*format*/) override {
        return true;
    }
    [[nodiscard]] platform::Status DoRender(platform::AudioSlice& slice) override;
    std::string CopyParameterName(platform::AudioUnitParameterID id) override;

private:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max() / 2;

    // Tells the callback when the mask shares a bit with the events.
    [[nodiscard]] platform::Status Notify(const AUTimeEvent& event) const;
    [[nodiscard]] platform::Status Play(platform::AudioSlice piece, const AUTimeEvent& event);

    // Set before the graph renders; read at the start of each render.
    AUTimeCallback mTimeCallback = nullptr;
    void* mTimeRefCon = nullptr;
    std::uint32_t mTimeEventMask = 0;
    bool mFlag64003 = false;
    std::atomic<int> mLoopsDone = 0;
    std::atomic<std::uint32_t> mPendingEvents = 0;
    std::atomic<std::int64_t> mStart = 0;
    std::atomic<std::int64_t> mEnd = kNever;
    std::atomic<std::int64_t> mPosition = 0;
    std::atomic<bool> mLooped = false;
    std::atomic<std::int64_t> mLoopStart = 0;
    std::atomic<std::int64_t> mLoopEnd = kNever;
    std::atomic<int> mLoopCount = kEndless;
};
