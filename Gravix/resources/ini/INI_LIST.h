#pragma once

#include <functional>
#include <list>
#include <string>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/resources/memory/OpNew.h"

struct INI_LIST_NODE {
    int number = 0;
    std::string value;  // Empty while the item's deletion waits to be written.
    bool changed = false;
};

// A numbered list of file paths in one section of an INI file: the keys <prefix>1, <prefix>2 and so on, up to
// <prefix>_highnumber. Paths whose folder has moved together with the file are repaired on loading.
class INI_LIST : public OpNew {
public:
    // For a number outside the list's range, and for a list without a section or a prefix.
    static constexpr Status kRefused = 1;

    // A `maximum` of 0 sets no limit. `writeMode` is the file's write-through while the list edits it. When loading
    // fails, the code is thrown as a std::int16_t.
    INI_LIST(const tFilePath& file, std::string section, std::string prefix, bool load, int maximum, bool writeMode);
    INI_LIST(const INI_LIST&) = default;
    INI_LIST& operator=(const INI_LIST&) = default;
    ~INI_LIST();

    [[nodiscard]] Status load();
    // Tries everything and returns the first error; what failed stays marked as changed.
    [[nodiscard]] Status save(bool force);
    [[nodiscard]] Status setFile(const tFilePath& file, bool saveFirst, bool reload);

    const tFilePath& getFile() const { return mFile; }
    int getHighNumber() const { return mHighNumber; }
    // Lowers or raises it; items above it are no longer loaded.
    void setHighNumber(int number, bool writeNow);
    bool pathsRepaired() const { return mPathsRepaired; }
    bool isDirty() const;

    const INI_LIST_NODE* findItem(int number) const;
    // Items with a value, in no particular order.
    void forEachItem(const std::function<void(const std::string& value, int number)>& callback) const;
    int countItems() const;

    // Empty text deletes the item.
    [[nodiscard]] Status setItem(std::string text, int number, bool writeNow);
    void removeItem(int number, bool writeNow);
    // Replaces what is at `to`.
    void moveItem(int from, int to, bool writeNow);
    // Shifts the items in between to close the gap.
    [[nodiscard]] Status moveItemShifting(int from, int to, bool writeNow);

private:
    bool accepts(int number) const;
    std::string keyOf(int number) const;
    std::string valueOf(int number) const;
    std::string repairedPath(const std::string& path);
    [[nodiscard]] Status writeItem(INI_LIST_NODE& item);
    [[nodiscard]] Status writeHighNumber();
    void dropDeletedItems();

    tFilePath mFile;
    std::string mSection;
    std::string mPrefix;
    std::list<INI_LIST_NODE> mItems;
    int mHighNumber = 0;
    int mMaximum = 0;
    bool mWriteMode = false;
    bool mHighNumberChanged = false;
    bool mPathsRepaired = false;
};
