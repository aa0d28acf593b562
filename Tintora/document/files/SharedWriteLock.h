#pragma once

#include <string>

class tFilePath;

namespace Tintora {

// Keeps other running copies of the program from writing a file while it lives, and first waits for them. Locks nest.
// It is the file's folder that is locked, since the file may not exist yet, or be replaced meanwhile.
class SharedWriteLock {
public:
    explicit SharedWriteLock(const tFilePath& file);
    SharedWriteLock(const SharedWriteLock&) = delete;
    SharedWriteLock& operator=(const SharedWriteLock&) = delete;
    ~SharedWriteLock();

private:
    std::string mFolder;
    int mDescriptor = -1;  // Only the outermost lock has one.
};

}  // namespace Tintora
