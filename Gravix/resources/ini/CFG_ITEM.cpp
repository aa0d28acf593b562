/*
 * Binds a number in memory to one key of an INI file. Setting a different value marks it as
 * changed, and a successful write or read clears the mark. Both go through the cache of the ini
 * module, where write-through decides when the text reaches the disk. The subclasses supply the
 * conversion, the base class the file handling.
 */
#include "Gravix/resources/ini/CFG_ITEM.h"

#include <array>
#include <charconv>

#include "Gravix/resources/ini/ini.h"

CFG_ITEM::CFG_ITEM(const tFilePath& file, std::string section, std::string key, bool writeThrough)
    : mFile(file), mSection(std::move(section)), mKey(std::move(key)) {
    iniSetWriteThrough(&mFile, writeThrough);
}

// Turning write-through on also flushes edits that wait in the cache; a changed value that was not
// handed to write() is lost.
CFG_ITEM::~CFG_ITEM() {
    iniSetWriteThrough(&mFile, true);
}

Status CFG_ITEM::save(bool force) {
    return mChanged || force ? write() : kNoError;
}

Status CFG_ITEM::setFile(const tFilePath& file, bool saveFirst, bool readAgain) {
    const bool wroteThrough = saveFirst && iniSetWriteThrough(&mFile, true).value_or(true);
    Status result = saveFirst ? save(false) : kNoError;
    if (result == kNoError) {
        mFile = file;
        if (readAgain) result = read();
    }
    if (!wroteThrough) iniSetWriteThrough(&mFile, false);
    return result;
}

Status CFG_ITEM::writeText(const std::string& text) {
    const Status result = iniWriteString(&mFile, mSection.c_str(), mKey.c_str(), text.empty() ? nullptr : text.c_str());
    if (result == kNoError) clearChanged();
    return result;
}

template <typename Number>
Status CFG_ITEM::finishRead(Status result, Number& value) {
    if (result == kIniFileMissing || result == kIniNotFound) {
        value = 0;
        result = kNoError;
    }
    if (result == kNoError) clearChanged();
    return result;
}

Status CFG_LONG::setValue(std::int32_t value, bool writeNow) {
    mChanged |= std::exchange(mValue, value) != value;
    return writeNow ? write() : kNoError;
}

Status CFG_LONG::write() {
    return writeText(std::to_string(mValue));
}

Status CFG_LONG::read() {
    return finishRead(iniGetLong(&mFile, mSection, mKey, mValue), mValue);
}

Status CFG_FLOAT::setValue(float value, bool writeNow) {
    mChanged |= std::exchange(mValue, value) != value;
    return writeNow ? write() : kNoError;
}

Status CFG_FLOAT::write() {
    // The last char stays zero and ends the text. The largest float has 39 digits before the
    // point, so the buffer suffices. 3.14159 is stored as 3.1, while mValue keeps its digits.
    std::array<char, 64> text{};
    std::to_chars(text.data(), &text.back(), mValue, std::chars_format::fixed, 1);
    return writeText(text.data());
}

Status CFG_FLOAT::read() {
    return finishRead(iniGetReal(&mFile, mSection, mKey, mValue), mValue);
}
