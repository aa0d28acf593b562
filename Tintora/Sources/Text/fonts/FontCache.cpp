/*
 * Keeps font images in a property list file, a record for each font name, with the image data
 * compressed. The constructor loads the records, MarkBadFont and Write change them, and mChanged
 * decides whether Write touches the file at all.
 */
#include "Tintora/Sources/Text/fonts/FontCache.h"

#include <zlib.h>

#include "Tintora/Sources/Text/fonts/FontImages.h"
#include "platform/base/PropertyList.h"
#include "platform/files/FileSystem.h"

namespace Tintora {
namespace {

using platform::Value;

Value MakeRecord(const Value& image) {
    const Bytes& raw = image[FontImageKey::kData].AsData();
    Value record = image;
    // Write uses the name as the record's key.
    record.Remove(FontImageKey::kName);
    record.Set(FontImageKey::kRawSize, raw.size());

    uLongf size = compressBound(raw.size());
    Bytes packed(size);
    const bool compressed = compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                                     reinterpret_cast<const Bytef*>(raw.data()), raw.size()) == Z_OK;
    // compress has replaced the capacity in size with the packed length. If it failed, the record
    // keeps the raw data and a compression of 0.
    packed.resize(size);
    if (compressed) record.Set(FontImageKey::kData, std::move(packed));
    record.Set(FontImageKey::kCompression, compressed ? kZlibCompression : 0);
    return record;
}

}  // namespace

FontCache::FontCache(std::filesystem::path file) : mFile(std::move(file)) {
    Bytes content;
    const bool exists = !platform::ReadWholeFile(mFile, content);
    if (exists) mRecords = platform::ParsePropertyList(content).value_or(Value());
    if (mRecords.IsDictionary()) return;
    // Content that is not a dictionary is discarded, and the cache starts empty.
    if (exists) (void)platform::RemoveItem(mFile);
    mRecords = Value::Dictionary();
    mChanged = true;
}

void FontCache::MarkBadFont(const std::string& name) {
    Value& record = mRecords.EditDictionary()[name];
    // Must be tested before the key is set below.
    mChanged |= !record.Contains(FontImageKey::kBadFont);
    record.Set(FontImageKey::kBadFont, 1);
}

void FontCache::Write(const Value::Array& images) {
    if (!mChanged) return;
    // Only bad font marks outlast a write; other records are rebuilt from the images.
    std::erase_if(mRecords.EditDictionary(),
                  [](const auto& entry) { return !entry.second.Contains(FontImageKey::kBadFont); });
    for (const Value& image : images)
        if (image[FontImageKey::kData].IsData()) mRecords.Set(image[FontImageKey::kName].AsString(), MakeRecord(image));
    const Bytes content = SerializePropertyList(mRecords, platform::PropertyListFormat::kBinary);
    // Either call failing leaves mChanged true, so the next Write tries again.
    mChanged = platform::MakeFolders(mFile.parent_path()) || platform::WriteWholeFile(mFile, content);
}

}  // namespace Tintora
