/*
 * Answers the property calls of a unit: size and writability, reading, writing, and the listeners
 * told of a change. Each call switches on the property id and returns a status, with
 * kAudioInvalidProperty for an id the base does not know. The stream format goes through the
 * virtual hooks, so a derived unit can restrict or store formats per scope without overriding
 * SetProperty. The render callback and the connection end up in the input element, from which
 * rendering pulls.
 */
#include "platform/audio/AUBase.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

template <typename Value>
[[nodiscard]] Status Read(const void* data, std::uint32_t size, Value& out) {
    // A larger size is accepted and only the first sizeof(Value) bytes are used; out is untouched
    // on failure.
    if (!data || size < sizeof(Value)) return kParameterError;
    // Copied bytewise, so the caller's data need not be aligned for Value.
    std::memcpy(&out, data, sizeof(Value));
    return kNoError;
}

}  // namespace

// On an error neither output is written.
Status AUBase::GetPropertyInfo(AudioUnitPropertyID id, AudioUnitScope scope, AudioUnitElement element,
                               std::uint32_t& outSize, bool& outWritable) {
    switch (id) {
        case kAudioUnitProperty_StreamFormat:
            outSize = sizeof(AudioFormat);
            outWritable = StreamFormatWritable(scope, element);
            return kNoError;
        case kAudioUnitProperty_SetRenderCallback:
            if (scope != kAudioUnitScopeInput) return kAudioInvalidScope;
            outSize = sizeof(AURenderCallbackStruct);
            outWritable = true;
            return kNoError;
        case kAudioUnitProperty_MakeConnection:
            if (scope != kAudioUnitScopeInput) return kAudioInvalidScope;
            outSize = sizeof(AudioUnitConnection);
            outWritable = true;
            return kNoError;
        case kAudioUnitProperty_ElementCount:
            outSize = sizeof(std::uint32_t);
            outWritable = false;
            return kNoError;
        default:
            return kAudioInvalidProperty;
    }
}

// There is no size argument, so outData must have room for the size that GetPropertyInfo reports.
Status AUBase::GetProperty(AudioUnitPropertyID id, AudioUnitScope scope, AudioUnitElement element, void* outData) {
    if (!outData) return kParameterError;
    switch (id) {
        case kAudioUnitProperty_StreamFormat: {
            const AudioFormat format = GetStreamFormat(scope, element);
            std::memcpy(outData, &format, sizeof format);
            return kNoError;
        }
        // These can be set but not read back.
        case kAudioUnitProperty_SetRenderCallback:
        case kAudioUnitProperty_MakeConnection:
            return kAudioPropertyNotWritable;
        case kAudioUnitProperty_ElementCount: {
            const std::uint32_t count = GetElementCount(scope);
            std::memcpy(outData, &count, sizeof count);
            return kNoError;
        }
        default:
            return kAudioInvalidProperty;
    }
}

Status AUBase::SetProperty(AudioUnitPropertyID id, AudioUnitScope scope, AudioUnitElement element, const void* data,
                           std::uint32_t size) {
    switch (id) {
        case kAudioUnitProperty_StreamFormat: {
            AudioFormat format;
            if (const Status status = Read(data, size, format)) return status;
            // The checks run from cheap to specific: data size, then writability, then the format
            // itself; nothing has changed when one of them fails.
            if (!StreamFormatWritable(scope, element)) return kAudioPropertyNotWritable;
            if (!ValidFormat(scope, element, format)) return kAudioFormatNotSupported;
            const AudioFormat old = GetStreamFormat(scope, element);
            // Setting the format already in use succeeds without calling ChangeStreamFormat or the
            // listeners.
            if (old == format) return kNoError;
            if (const Status status = ChangeStreamFormat(scope, element, old, format)) return status;
            // Reached only once the change has succeeded, so a listener that reads the property
            // sees the new format.
            PropertyChanged(id, scope, element);
            return kNoError;
        }
        case kAudioUnitProperty_SetRenderCallback: {
            if (scope != kAudioUnitScopeInput) return kAudioInvalidScope;
            if (element != 0) return kAudioInvalidElement;
            AURenderCallbackStruct callback;
            if (const Status status = Read(data, size, callback)) return status;
            // A callback with a null inputProc clears the current one, and the input then pulls
            // from its connection again; while a callback is set, it takes precedence over the
            // connection.
            SetInputCallback(callback);
            return kNoError;
        }
        case kAudioUnitProperty_MakeConnection: {
            if (scope != kAudioUnitScopeInput) return kAudioInvalidScope;
            AudioUnitConnection connection;
            if (const Status status = Read(data, size, connection)) return status;
            // The element is given twice and both must agree: element 0 with destInputNumber 1 is
            // refused.
            if (connection.destInputNumber != element || connection.sourceOutputNumber != 0)
                return kAudioInvalidElement;
            return SetInputConnection(element, connection.sourceAudioUnit);
        }
        case kAudioUnitProperty_ElementCount:
            return kAudioPropertyNotWritable;
        default:
            return kAudioInvalidProperty;
    }
}

Status AUBase::AddPropertyListener(AudioUnitPropertyID id, AudioUnitPropertyListenerProc proc, void* refCon) {
    if (!proc) return kParameterError;
    const PropertyListener listener{id, proc, refCon};
    // All three fields are compared, so the same proc with another refCon is a listener of its
    // own.
    if (std::ranges::find(mPropertyListeners, listener) == mPropertyListeners.end())
        mPropertyListeners.push_back(listener);
    return kNoError;
}

Status AUBase::RemovePropertyListener(AudioUnitPropertyID id, AudioUnitPropertyListenerProc proc, void* refCon) {
    // Removing a listener that is not listed also succeeds.
    std::erase(mPropertyListeners, PropertyListener{id, proc, refCon});
    return kNoError;
}

// By index, since a listener may remove itself.
void AUBase::PropertyChanged(AudioUnitPropertyID id, AudioUnitScope scope, AudioUnitElement element) {
    for (std::size_t index = 0; index < mPropertyListeners.size(); ++index) {
        // Copied, since the callback may change the list and so move or overwrite the element
        // during the call.
        const PropertyListener listener = mPropertyListeners[index];
        if (listener.id == id) listener.proc(listener.refCon, *this, id, scope, element);
    }
}

}  // namespace platform
