/*
 * Opens the same file once for each of six library types, with a new RLibraryData each time, so
 * that no state passes from one type to the next. Within a type, each item's companions and name
 * are read before an object is made from it.
 */
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/document/libraries/LibraryTypes.h"
#include "Tintora/document/libraries/RLibraryData.h"
#include "Tintora/document/objects/RPageObject.h"
#include "fuzz/Program.h"

using namespace Tintora;

// A library read as its panel reads one, as each kind of library: the items, their thumbnails and names, and the
// objects made from them.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Program();
    const tFilePath file(AsFile({data, size}, "input.clb"));
    for (const FourCC type : {kBitmapObject, kSoundObject, kTextObject, kFlashObject, kToonLibrary, kIdeaLibrary}) {
        RLibraryData library(file, type, true, false);
        // A header refused for one type only skips that type, since another may still accept it.
        if (library.ReadHeader() != kNoError) continue;
        RIterator iterator;
        while (const RLibHeader::Entry* item = library.NextItem(iterator)) {
            static_cast<void>(
                DecodeImage(library.ReadItemCompanion(item->itemId, RLibraryData::Companion::kThumbnail)));
            static_cast<void>(library.ReadItemCompanion(item->itemId, RLibraryData::Companion::kText));
            static_cast<void>(library.ReadItemName(item->itemId));
            // An item that yields no object is passed over; otherwise the object lives for this
            // block only, and its data is loaded before the spoken text is asked for.
            if (const std::unique_ptr<RPageObject> object = library.CreateItemObject(item->itemId)) {
                object->LoadData(false);
                static_cast<void>(object->GetSpokenText());
                object->UnloadData();
            }
        }
    }
    return 0;
}
