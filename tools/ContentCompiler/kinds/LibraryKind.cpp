// Library files: backgrounds, sounds and the like, each item with a thumbnail and a title.
#include <QImage>
#include <QJsonObject>

#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Tintora/document/libraries/LibraryTypes.h"
#include "Tintora/document/libraries/RLibHeader.h"
#include "Tintora/document/pages/RDocumentTransformer.h"
#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/media/Bitmaps.h"
#include "tools/ContentCompiler/media/Picture.h"
#include "tools/ContentCompiler/media/Sound.h"
#include "tools/ContentCompiler/vector/FlashMovies.h"
#include "tools/ContentCompiler/vector/LineArt.h"

namespace content {
namespace {

using namespace Tintora;

constexpr QSize kThumbnailSize(kItemThumbnailSize.width, kItemThumbnailSize.height);

struct Item {
    Bytes data;
    QImage picture;  // For the thumbnail, unless the item has an "icon".
};

// Line art is drawn from the item as written, so the white default for "fill" reaches ordinary
// pictures only. The picture is returned next to its packed form because Thumbnail scales it down
// later.
Item MakeBackground(const Node& item, const Sources& sources) {
    constexpr Size kCanvas = RDocumentTransformer::kReferenceRect.GetSize();
    QJsonObject description = item.Json().toObject();
    if (!item["fill"]) description["fill"] = "white";
    const QSize size(kCanvas.width, kCanvas.height);
    const QImage picture =
        item["lineArt"].Bool() ? RenderLineArt(item, sources, size) : RenderPicture(Node(description), sources, size);
    return {dcPackBitmap(EncodeBitmap(picture)), picture};
}

// The picture stays null, which makes Thumbnail insist on an "icon".
Item MakeSound(const Node& item, const Sources&) {
    return {EncodeSound(RenderSound(item)), {}};
}

// The encoder is a template argument so that each instance is a plain function whose address fits
// Folder::make.
template <Bytes (*encode)(const Node&, const Sources&)>
Item MakeMovie(const Node& item, const Sources& sources) {
    Bytes file = encode(item, sources);
    // The film strip is drawn from the encoded file, so this must come before the file is moved
    // into the result.
    QImage picture = FilmStrip(file, kThumbnailSize);
    return {std::move(file), std::move(picture)};
}

// Ties a folder's name to the resource type of its items and to the function that makes one.
struct Folder {
    const char* name = "";
    FourCC type = 0;
    Item (*make)(const Node&, const Sources&) = nullptr;
};

// The names serve both as the accepted values of "folder" and as directory names in the output
// path. Stickers and toons share a type and differ in their encoder.
constexpr Folder kFolders[] = {
    {"Backgrounds", kBitmapObject, MakeBackground},
    {"Sounds", kSoundObject, MakeSound},
    {"Stickers", kFlashObject, MakeMovie<EncodeSticker>},
    {"Toons", kFlashObject, MakeMovie<EncodeToon>},
};

const Folder& FindFolder(const Node& name) {
    for (const Folder& folder : kFolders)
        if (name.Text() == folder.name) return folder;
    name.Fail("is not a folder of libraries");
}

// An "icon" takes precedence over the item's own picture. Without one the picture is shrunk in
// proportion, so a side may come out shorter than kThumbnailSize.
Bytes Thumbnail(const Node& item, const QImage& picture, const Sources& sources) {
    if (picture.isNull() && !item["icon"]) item.Fail("needs an \"icon\"");
    if (!item["icon"])
        return EncodeBitmap(picture.scaled(kThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // A bare text as icon is shorthand for an emoji.
    const Node icon = item["icon"].IsText() ? Node(QJsonObject{{"emoji", item["icon"].Text()}}) : item["icon"];
    return EncodeBitmap(RenderPicture(icon, sources, kThumbnailSize));
}

// Turns a bare name into a full item with a readable title: "red-heart" gets the title "Red
// heart", while the emoji keeps the name as written.
Node NamedEmoji(const QString& name) {
    const QString title = name.left(1).toUpper() + name.mid(1).replace('-', ' ');
    return Node(QJsonObject{{"emoji", name}, {"title", title}}, name);
}

// Builds one loose file. Item n has its data, thumbnail and caption under the same id n, counted
// from 1 in list order, and the header lists those ids.
void CompileLibrary(const Node& entry, const Sources& sources, Output& output) {
    const Folder& folder = FindFolder(entry["folder"]);
    LooseFile file{QString("Libraries/%1/%2.clb").arg(folder.name, entry["title"].Text()), {}, {}};
    RLibHeader header(folder.type);
    int id = 0;
    for (const Node& listed : entry["items"].Items()) {
        const Node description = listed.IsText() ? NamedEmoji(listed.Text()) : listed;
        // What make receives is the expanded description, so a bare name and a written-out item
        // take the same path from here on.
        Item item = folder.make(description, sources);
        const std::string title = description["title"].Text().toStdString();
        ++id;
        header.AddItem({id, id, id});
        file.resources.push_back({folder.type, id, std::move(item.data), {}});
        // The data has been moved out by now, but the picture is a separate member and still
        // whole.
        file.resources.push_back({kThumbnailResource, id, Thumbnail(description, item.picture, sources), {}});
        file.resources.push_back({kCaptionResource, id, Bytes(title.begin(), title.end()), {}});
    }
    // The header is written after the loop, once it knows the items.
    file.resources.push_back({RLibHeader::kResourceType, RLibHeader::kResourceId, header.Write(), {}});
    output.files.push_back(std::move(file));
}

const Kind kLibrary("library", CompileLibrary);

}  // namespace
}  // namespace content
