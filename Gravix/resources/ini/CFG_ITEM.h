#pragma once

// Values that are bound to one key of an INI file and know whether they still have to be written.

#include <cstdint>
#include <string>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/resources/memory/OpNew.h"

class CFG_ITEM : public OpNew {
public:
    // Sets the file's write-through, which the destructor turns on again. Nothing is read yet.
    CFG_ITEM(const tFilePath& file, std::string section, std::string key, bool writeThrough);
    CFG_ITEM(const CFG_ITEM&) = default;
    CFG_ITEM& operator=(const CFG_ITEM&) = default;
    virtual ~CFG_ITEM();

    [[nodiscard]] virtual Status write() = 0;
    // A missing file or key reads as 0.
    [[nodiscard]] virtual Status read() = 0;
    [[nodiscard]] Status save(bool force);
    [[nodiscard]] Status setFile(const tFilePath& file, bool saveFirst, bool readAgain);

    const std::string& getSection() const { return mSection; }
    const std::string& getKey() const { return mKey; }
    bool isChanged() const { return mChanged; }
    void clearChanged() { mChanged = false; }

protected:
    // Empty text deletes the key.
    [[nodiscard]] Status writeText(const std::string& text);
    template <typename Number>
    [[nodiscard]] Status finishRead(Status result, Number& value);

    tFilePath mFile;
    std::string mSection;
    std::string mKey;
    bool mChanged = false;
};

class CFG_LONG final : public CFG_ITEM {
public:
    using CFG_ITEM::CFG_ITEM;

    std::int32_t getValue() const { return mValue; }
    [[nodiscard]] Status setValue(std::int32_t value, bool writeNow);
    [[nodiscard]] Status write() override;
    [[nodiscard]] Status read() override;

private:
    std::int32_t mValue = 0;
};

// Stored with one decimal.
class CFG_FLOAT final : public CFG_ITEM {
public:
    using CFG_ITEM::CFG_ITEM;

    float getValue() const { return mValue; }
    [[nodiscard]] Status setValue(float value, bool writeNow);
    [[nodiscard]] Status write() override;
    [[nodiscard]] Status read() override;

private:
    float mValue = 0;
};
