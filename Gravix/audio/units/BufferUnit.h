#pragma once

#include "Gravix/audio/units/RoundBufferListQueue.h"

// Reads its input ahead, so that neither the disk nor a loop's jump holds up the render thread.
class BufferUnit : public platform::AUBase {
public:
    RoundBufferListQueue& GetQueue() { return mQueue; }
    void Reset() override { mQueue.Reset(); }

protected:
    platform::Status DoRender(platform::AudioSlice& slice) override {
        mQueue.Read(slice);
        return platform::kNoError;
    }

private:
    RoundBufferListQueue mQueue{*this};
};
