#include "Gravix/audio/units/AUParameterNameTracker.h"

#include <algorithm>

const char* AUParameterNameTracker::GetParameterCName(platform::AudioUnitParameterID id) {
    auto found = mNames.find(id);
    if (found == mNames.end()) found = mNames.emplace(id, CopyParameterName(id)).first;
    return found->second.c_str();
}

void AUParameterNameTracker::CopyParameterCName(platform::AudioUnitParameterID id,
                                                platform::AudioUnitParameterInfo& info) {
    const std::string_view name = GetParameterCName(id);
    std::size_t length = std::min(name.size(), info.name.size() - 1);
    // Never in the middle of a character.
    while (length < name.size() && length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
    std::ranges::copy(name.substr(0, length), info.name.begin());
    info.name[length] = '\0';
}

std::string AUParameterNameTracker::CopyParameterName(platform::AudioUnitParameterID id) {
    return "Parameter " + std::to_string(id);
}
