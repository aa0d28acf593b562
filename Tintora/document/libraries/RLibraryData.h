#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Tintora/document/files/RGVXFile.h"
#include "Tintora/document/libraries/LibraryTypes.h"
#include "Tintora/document/libraries/RLibHeader.h"
#include "Tintora/document/objects/RPageObjectOwner.h"

namespace Tintora {

class RPageObject;

// One library file: an archive with a header, the items, and their thumbnails and names. Every RLibrary on its path
// shares it. Other running copies of the program may write the same file; nobody's items are lost by that.
class RLibraryData : public RPageObjectOwner {
public:
    static constexpr Status kReadOnly = RGVXFile::kRefused;
    static constexpr Status kFailed = -1;
    // The header does not parse or is that of another type, or there is no id left.
    static constexpr Status kDamaged = 10357;

    enum class Companion { kThumbnail = 1, kText = 2 };

    RLibraryData(const tFilePath& path, FourCC type, bool readOnly, bool userLibrary);
    ~RLibraryData() override;

    RGVXFile* GetFile() override { return &mArchive; }
    bool IsPage() const override { return false; }

    const tFilePath& GetPath() const { return mArchive.GetPath(); }
    FourCC GetType() const { return mGivenType; }
    // That of the items' resources.
    FourCC GetStoredType() const { return mGivenType == kToonLibrary ? kFlashObject : mGivenType; }
    bool IsReadOnly() const { return mArchive.IsReadOnly(); }
    bool IsUserLibrary() const { return mUserLibrary; }
    bool Exists() const { return GetPath().isFile(); }

    // One of these two comes before the items are listed. Reading keeps the changes that Close has yet to write.
    [[nodiscard]] Status ReadHeader();
    [[nodiscard]] Status Create();
    // Writes the header, without which added items are not listed. After a failure it can be tried again.
    [[nodiscard]] Status Close();

    // The listed items in turn; null after the last.
    const RLibHeader::Entry* NextItem(RIterator& iterator) const { return mHeader.NextItem(iterator); }
    // Null for an item that is not listed. It reads from this library, which must outlive it.
    std::unique_ptr<RPageObject> CreateItemObject(int id);
    // Empty when there is none.
    Bytes ReadItemCompanion(int id, Companion kind);
    std::string ReadItemName(int id);

    // The thumbnail is drawn at the size of `rect`. Id 0 asks for a new one.
    [[nodiscard]] Status AddItem(FourCC type, ByteSpan data, const Rect& rect, std::string_view name = {},
                                 int* idOut = nullptr, int id = 0);
    // Replaces a listed item's thumbnail or name, under the id that it has unless another is given.
    [[nodiscard]] Status SetItemCompanion(int id, Companion kind, ByteSpan data, int companionId = 0);
    [[nodiscard]] Status DeleteItem(int id);

private:
    [[nodiscard]] Status Guarded(const std::function<Status()>& write);
    [[nodiscard]] Status WriteItem(int id, ByteSpan data, ByteSpan thumbnail, std::string_view name);
    [[nodiscard]] Status WriteCompanion(int itemId, int resourceId, Companion kind, ByteSpan data);

    RGVXFile mArchive;
    FourCC mGivenType = 0;
    bool mUserLibrary = false;
    RLibHeader mHeader;
    // As it was last read or written. What mHeader has besides is this program's unwritten change.
    RLibHeader mStoredHeader;
};

}  // namespace Tintora
