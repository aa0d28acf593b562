/*
 * Forwards the host's calls to one attached unit and turns each failing status into a CAException.
 * Every call reaches the unit through Unit(), which throws while none is attached, and the output
 * calls go on through OutputBase(), which also checks the unit's type. The render notify pair is
 * what AUVersionAdapter calls to install and remove its shared callback.
 */
#include "Gravix/audio/graphs/AUUnitWrapper.h"

#include "Gravix/additions/CAException.h"

void AUUnitWrapper::Attach(platform::AUBase& unit) {
    if (mAttached) return;
    mUnit = &unit;
    mAttached = true;
}

platform::AUBase& AUUnitWrapper::Unit() const {
    if (!mUnit) throw CAException(kMissingObjectError);
    return *mUnit;
}

platform::AUOutputBase& AUUnitWrapper::OutputBase() const {
    auto* output = dynamic_cast<platform::AUOutputBase*>(&Unit());
    // Starting or stopping a unit that is no output unit ends here, before anything in it is
    // touched.
    if (!output) throw CAException(platform::kAudioUnitNotFound);
    return *output;
}

void AUUnitWrapper::GetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                platform::AudioUnitElement element, void* data, std::uint32_t* size) const {
    if (!data) throw CAException(platform::kParameterError);
    std::uint32_t needed = 0;
    bool writable = false;
    // The size is asked for first because the read itself is given no room to keep to. If the
    // property has 40 bytes and `*size` is 8, the call throws before writing to `data`; with room
    // for 64 it succeeds and `*size` becomes 40. With a null `size` nothing is compared, so the
    // caller must bring enough room.
    ThrowIfError(Unit().GetPropertyInfo(id, scope, element, needed, writable));
    if (size && *size < needed) throw CAException(platform::kParameterError);
    ThrowIfError(Unit().GetProperty(id, scope, element, data));
    if (size) *size = needed;
}

void AUUnitWrapper::SetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                platform::AudioUnitElement element, const void* data, std::uint32_t size) {
    ThrowIfError(Unit().SetProperty(id, scope, element, data, size));
}

void AUUnitWrapper::AddPropertyListener(platform::AudioUnitPropertyID id, platform::AudioUnitPropertyListenerProc proc,
                                        void* refCon) {
    ThrowIfError(Unit().AddPropertyListener(id, proc, refCon));
}

void AUUnitWrapper::RemovePropertyListener(platform::AudioUnitPropertyID id,
                                           platform::AudioUnitPropertyListenerProc proc, void* refCon) {
    ThrowIfError(Unit().RemovePropertyListener(id, proc, refCon));
}

void AUUnitWrapper::GetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                                 platform::AudioUnitElement element, float* value) const {
    // The unit takes a reference, so a null pointer has to be turned away before it is
    // dereferenced.
    if (!value) throw CAException(platform::kParameterError);
    ThrowIfError(Unit().GetParameter(id, scope, element, *value));
}

// Parameters take effect from the next slice, so the offset into it has nothing to choose.
void AUUnitWrapper::SetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                                 platform::AudioUnitElement element, float value, std::uint32_t /*bufferOffset*/) {
    ThrowIfError(Unit().SetParameter(id, scope, element, value));
}

// The units here forget all they played at once.
void AUUnitWrapper::Reset(platform::AudioUnitScope /*scope*/, platform::AudioUnitElement /*element*/) {
    Unit().Reset();
}

void AUUnitWrapper::StartOutput() {
    ThrowIfError(OutputBase().Start());
}

void AUUnitWrapper::StopOutput() {
    // Stopping gives no status to check, but still throws without an attached output unit.
    OutputBase().Stop();
}

void AUUnitWrapper::AddRenderNotify(platform::AURenderCallback proc, void* refCon) {
    ThrowIfError(Unit().AddRenderNotify(proc, refCon));
}

void AUUnitWrapper::RemoveRenderNotify(platform::AURenderCallback proc, void* refCon) {
    ThrowIfError(Unit().RemoveRenderNotify(proc, refCon));
}
