#pragma once

#include "Gravix/flash/streams/stream.h"
#include "platform/files/File.h"

namespace swf {

// A stream over a file. When the file cannot be opened or written, the status is the system's error number.
class fstream : public stream {
public:
    enum class mode { kRead, kCreate };

    fstream(const std::filesystem::path& path, mode use);

    std::size_t getLength() const override { return mSize; }

protected:
    [[nodiscard]] Status readAt(std::size_t offset, MutableByteSpan bytes) override;
    [[nodiscard]] Status writeAt(std::size_t offset, ByteSpan bytes) override;

private:
    std::error_code seekFile(std::int64_t offset) { return mFile.Seek(offset, SEEK_SET); }

    platform::File mFile;
    std::uint64_t mSize = 0;
};

}  // namespace swf
