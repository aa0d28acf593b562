/*
 * Backs a stream with a file, seeking before each read or write.
 */
#include "Gravix/flash/streams/fstream.h"

namespace swf {

fstream::fstream(const std::filesystem::path& path, mode use) {
    const bool creating = use == mode::kCreate;
    // Creating empties a file that is already there; reading needs one that exists.
    fail(mFile.Open(path, {.write = creating, .create = creating, .truncate = creating}).value());
    if (ok()) fail(mFile.GetSize(mSize).value());
}

Status fstream::readAt(std::size_t offset, MutableByteSpan bytes) {
    std::size_t count = 0;
    // A short read counts as a failure too.
    return seekFile(offset) || mFile.Read(bytes, count) || count != bytes.size() ? kUnreadable : kNoError;
}

Status fstream::writeAt(std::size_t offset, ByteSpan bytes) {
    if (const std::error_code error = seekFile(offset)) return error.value();
    if (const std::error_code error = mFile.Write(bytes)) return error.value();
    // Writing over earlier bytes leaves the size alone; only passing the end raises it.
    mSize = std::max<std::uint64_t>(mSize, offset + bytes.size());
    return kNoError;
}

}  // namespace swf
