#pragma once

#include <map>
#include <string>

#include "platform/audio/AUBase.h"

// Gives each parameter of a unit its name, and keeps the C string of each name for the parameter information.
class AUParameterNameTracker {
public:
    AUParameterNameTracker() = default;
    AUParameterNameTracker(const AUParameterNameTracker&) = delete;
    AUParameterNameTracker& operator=(const AUParameterNameTracker&) = delete;
    virtual ~AUParameterNameTracker() = default;

    // Made on the first request and kept while the tracker lives. Main thread.
    const char* GetParameterCName(platform::AudioUnitParameterID id);
    // Copies the name into the information's field, cut to fit.
    void CopyParameterCName(platform::AudioUnitParameterID id, platform::AudioUnitParameterInfo& info);

protected:
    // By default "Parameter" and the id.
    virtual std::string CopyParameterName(platform::AudioUnitParameterID id);

private:
    std::map<platform::AudioUnitParameterID, std::string> mNames;
};
