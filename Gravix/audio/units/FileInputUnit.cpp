#include "Gravix/audio/units/FileInputUnit.h"

#include "Gravix/audio/sources/AUFileSource.h"

namespace {

constexpr platform::Status kFileNotSpecified = -10869;

bool IsFilePath(platform::AudioUnitPropertyID id) {
    return id == kFileInputProperty_FilePath || id == 0;
}

}  // namespace

Status FileInputUnit::GetPropertyInfo(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                      platform::AudioUnitElement element, std::uint32_t& outSize, bool& outWritable) {
    if (id != kFileInputProperty_FilePath || scope != platform::kAudioUnitScopeInput)
        return AULimitedInput::GetPropertyInfo(id, scope, element, outSize, outWritable);
    outSize = sizeof(std::filesystem::path);
    outWritable = true;
    return platform::kNoError;
}

Status FileInputUnit::GetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                  platform::AudioUnitElement element, void* outData) {
    if (id != kFileInputProperty_FilePath || scope != platform::kAudioUnitScopeInput)
        return AULimitedInput::GetProperty(id, scope, element, outData);
    if (!outData) return platform::kParameterError;
    const CAGuard::Locker locker(mPropertyGuard);
    if (mFilePath.empty()) return kFileNotSpecified;
    *static_cast<std::filesystem::path*>(outData) = mFilePath;
    return platform::kNoError;
}

// In any scope.
Status FileInputUnit::SetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                  platform::AudioUnitElement element, const void* data, std::uint32_t size) {
    if (!IsFilePath(id)) return AULimitedInput::SetProperty(id, scope, element, data, size);
    if (!data || size < sizeof(std::filesystem::path)) return platform::kParameterError;
    return CatchStatus([&] {
        const CAGuard::Locker locker(mPropertyGuard);
        DisconnectSource();
        mSourceCreator = nullptr;
        mCreatorRefCon = nullptr;
        mFilePath = *static_cast<const std::filesystem::path*>(data);
        ThrowIfError(ConnectSource());
    });
}

std::unique_ptr<AUSourceBase> FileInputUnit::CreateSource() {
    if (mFilePath.empty()) return nullptr;
    return std::make_unique<AUFileSource>(this, mFilePath);
}
