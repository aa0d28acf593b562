#pragma once

#include "Gravix/audio/graphs/AUVersionAdapter.h"

// The host's side of one unit of a graph: each failing call of the unit is thrown as CAException. The graph owns the
// unit, and the owner deletes the wrapper before the graph lets the unit go.
class AUUnitWrapper : public AUVersionAdapter {
public:
    AUUnitWrapper() = default;
    explicit AUUnitWrapper(platform::AUBase& unit) { Attach(unit); }

    // Once: a second unit changes nothing.
    void Attach(platform::AUBase& unit);
    bool IsAttached() const { return mAttached; }

    // `size` is the room for the data, and becomes the data's size; the size of the property type when null.
    void GetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                     platform::AudioUnitElement element, void* data, std::uint32_t* size) const;
    void SetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                     platform::AudioUnitElement element, const void* data, std::uint32_t size);
    void AddPropertyListener(platform::AudioUnitPropertyID id, platform::AudioUnitPropertyListenerProc proc,
                             void* refCon);
    void RemovePropertyListener(platform::AudioUnitPropertyID id, platform::AudioUnitPropertyListenerProc proc,
                                void* refCon);
    void GetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                      platform::AudioUnitElement element, float* value) const;
    void SetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                      platform::AudioUnitElement element, float value, std::uint32_t bufferOffset);
    void Reset(platform::AudioUnitScope scope, platform::AudioUnitElement element);
    // Only for an output unit, which pulls the graph.
    void StartOutput();
    void StopOutput();

protected:
    platform::AUBase& Unit() const;

    void AddRenderNotify(platform::AURenderCallback proc, void* refCon) override;
    void RemoveRenderNotify(platform::AURenderCallback proc, void* refCon) override;

private:
    platform::AUOutputBase& OutputBase() const;

    platform::AUBase* mUnit = nullptr;
    bool mAttached = false;
};
