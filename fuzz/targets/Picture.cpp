#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/document/pages/RPage.h"
#include "fuzz/Program.h"

using namespace Tintora;

// A picture file opened as the easel and the picker open one: its objects, their media, a drawing, its previews.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Program();
    RPage page(tFilePath(AsFile({data, size}, "input.crn")));
    RPageData& picture = page.GetData();
    if (picture.LoadAll() != kNoError) return 0;
    static_cast<void>(picture.ReadThumbnail());
    static_cast<void>(picture.ReadThumbnail(kCaptionResource));
    RIterator iterator;
    for (RPageObject* object = nullptr; picture.NextObject(iterator, object);) {
        picture.LoadObjectData(*object, false);
        static_cast<void>(object->GetSpokenText());
    }
    const dcOwnedPort port(test::DriverRig::kDisplay);
    static_cast<void>(picture.Draw(port.id()));
    picture.ReleaseObjects();
    static_cast<void>(picture.Close());
    return 0;
}
