#pragma once

#include "Gravix/flash/records/soundReference.h"
#include "Gravix/flash/sound/i_host.h"

namespace swf {

class movie;
class tagDefineSound;

// One playing of a sound, between its in and out points. The player owns it.
class sound : public i_wavedata {
public:
    static constexpr Status kFinished = 1;

    sound(const movie& instance, const tagDefineSound& definition, const soundReference& info);

    waveFormat getFormat() const override { return mFormat; }
    void read(std::size_t frameOffset, std::span<std::int16_t> samples) override;

    // Plays from where the sound has got to by the present frame of its timeline.
    [[nodiscard]] Status update();
    void stopOutput() { mOutput.reset(); }
    bool isFinished() const { return mOutput && mOutput->isFinished(); }

    int soundId() const { return mSoundId; }
    // A sound outlives the sprite that started it, but cannot be taken up again after a stop.
    void forget(const movie& instance);

private:
    const movie* mInstance = nullptr;
    int mStartFrame = 0;
    int mSoundId = 0;
    int mLoopCount = 0;
    std::uint32_t mInFrame = 0;
    waveFormat mFormat;
    std::unique_ptr<codec> mCodec;
    std::unique_ptr<i_waveplay> mOutput;  // Last, so that it stops reading first.
};

}  // namespace swf
