#pragma once

#include <exception>
#include <utility>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

// A project or library file that cannot be used. Whoever catches it shows the alert.
class FileException : public std::exception {
public:
    FileException(Status error, tFilePath file) : mError(error), mFile(std::move(file)) {}

    [[nodiscard]] Status GetError() const { return mError; }
    const tFilePath& GetFile() const { return mFile; }
    const char* what() const noexcept override { return "a file cannot be used"; }

private:
    Status mError = kNoError;
    tFilePath mFile;
};

}  // namespace Tintora
