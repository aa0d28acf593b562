/*
 * Moves a panel's block of words between memory and the user's settings, and loads it on the first
 * GetData, so that a write also starts from a block of full size.
 */
#include "Tintora/Sources/Interface/panels/RPanelPrefs.h"

#include "Tintora/application/settings/Settings.h"

#include <cstdlib>

namespace Tintora {

Status RPanelPrefs::Load() {
    const Status status = RUserFile::Load();
    mWords.resize(GetCount());
    for (std::size_t i = 0; i < mWords.size(); ++i) {
        const auto text = GetString(mSectionName, std::to_string(i));
        // Text that is no number reads as 0, and a number that is too wide keeps its low 16 bits,
        // so 70000 reads as 4464.
        mWords[i] = text ? static_cast<std::int16_t>(std::strtol(text->c_str(), nullptr, 10)) : kUnsaved;
    }
    return status;
}

Status RPanelPrefs::Save() {
    const Status status = RUserFile::Save();
    if (mWords.empty()) return status;
    // The section goes whole, since each write is a trip to the disk.
    platform::Value section = CopyUserSettingsValue(GetUserKey(), mSectionName);
    for (std::size_t i = 0; i < mWords.size(); ++i) section.Set(std::to_string(i), std::to_string(mWords[i]));
    SetUserSettingsValue(GetUserKey(), section, mSectionName);
    return status;
}

// The constructor could not load the block, as the derived GetCount is not in force there. The
// span points into mWords, so it must not outlive this object.
std::span<std::int16_t> RPanelPrefs::GetData() {
    if (mWords.empty()) Load();
    return mWords;
}

}  // namespace Tintora
