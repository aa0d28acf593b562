#pragma once

#include <filesystem>

#include "Gravix/BasicTypes.h"
#include "platform/base/Value.h"

namespace Tintora {

// The file that keeps the font previews between runs: a binary property list of records by family name. Losing it
// costs only time.
class FontCache {
public:
    // A damaged file is deleted.
    explicit FontCache(std::filesystem::path file);

    const platform::Value& Records() const { return mRecords; }
    void MarkBadFont(const std::string& name);
    void MarkChanged() { mChanged = true; }
    // When anything has changed, stores the bad fonts and these images in place of all else.
    void Write(const platform::Value::Array& images);

private:
    std::filesystem::path mFile;
    platform::Value mRecords;
    bool mChanged = false;
};

}  // namespace Tintora
