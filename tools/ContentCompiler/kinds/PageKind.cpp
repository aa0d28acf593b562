// Picture documents that hold a painting and nothing else: the ideas that come with the program.
#include <QJsonObject>

#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Tintora/document/files/TinHeader.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/pages/RDocumentTransformer.h"
#include "platform/base/BigEndian.h"
#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/media/Bitmaps.h"
#include "tools/ContentCompiler/media/Picture.h"

namespace content {
namespace {

using namespace Tintora;

constexpr Size kCanvasSize = RDocumentTransformer::kReferenceRect.GetSize();

struct Picture {
    FourCC type = 0;
    int id = 0;
    Size size;
};

// Both Header and CompilePage walk this table, so the sizes announced in the header match the
// bitmaps stored. A picture added here turns up in both.
constexpr Picture kPictures[] = {
    {kBitmapObject, kPageBitmapId, kCanvasSize},
    {kThumbnailResource, kPageThumbnailId, {96, 72}},
    {kBitmapObject, kCompositeImageId, kCanvasSize},
};

// The older of the two forms that TinHeader reads, which has no play settings.
Bytes Header() {
    Bytes data;
    platform::BigEndianWriter out(data);
    // A count, then 18 bytes for each picture: two codes of four bytes and five words of two.
    // Three pictures make 2 + 3 * 18 = 56 bytes.
    out.U16(std::size(kPictures));
    for (const Picture& picture : kPictures) {
        out.U32("kTin"_cc);
        out.U32(picture.type);
        // Height goes before width, so the thumbnail's words after its id are 0, 0, 72, 96.
        for (const int word : {picture.id, 0, 0, picture.size.height, picture.size.width}) out.U16(word);
    }
    return data;
}

// The painting is rendered once at canvas size and scaled for each row of kPictures, so the
// thumbnail shows the same painting as the full bitmaps.
void CompilePage(const Node& entry, const Sources& sources, Output& output) {
    QJsonObject description = entry.Json().toObject();
    if (!entry["fill"]) description["fill"] = "white";
    const QImage painting = RenderPicture(Node(description), sources, {kCanvasSize.width, kCanvasSize.height});

    LooseFile file{entry["path"].Text(), {}, {{TinHeader::kResourceType, TinHeader::kResourceId, Header(), {}}}};
    for (const auto& [type, id, size] : kPictures) {
        // The aspect ratio is ignored so that the result has exactly the size that the header
        // gives.
        const QImage scaled = painting.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        file.resources.push_back({type, id, dcPackBitmap(EncodeBitmap(scaled)), {}});
    }
    output.files.push_back(std::move(file));
}

const Kind kPage("page", CompilePage);

}  // namespace
}  // namespace content
