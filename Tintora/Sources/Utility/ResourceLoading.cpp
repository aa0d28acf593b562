/*
 * Reads resources and bitmaps, either at once or ahead of time on other threads. Work done ahead
 * waits as futures in a list of resources and a single bitmap slot, and each result is handed out
 * once. LoadResourceHandle looks in the list first and falls back to the open archive. The list
 * and the slot have no lock, so they belong to one thread; the workers touch only their own copies
 * of the arguments.
 */
#include "Tintora/Sources/Utility/ResourceLoading.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <vector>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/resources/archives/resources.h"
#include "platform/files/File.h"

namespace Tintora {
namespace {

struct BitmapAhead {
    std::string archive;
    int id = 0;
    std::future<Bytes> bitmap;
};

std::optional<BitmapAhead>& TheBitmapAhead() {
    static std::optional<BitmapAhead> ahead;
    return ahead;
}

struct ResourceAhead {
    resStoredPlace place;
    std::future<std::optional<Bytes>> content;
};

std::vector<ResourceAhead>& TheResourcesAhead() {
    static std::vector<ResourceAhead> ahead;
    return ahead;
}

// On a file of its own, so that any thread may call it. Nothing when the file cannot give all the bytes, or is not the
// archive's file as it stood when the place was taken.
std::optional<Bytes> ReadStored(const resStoredPlace& place) {
    platform::File file;
    auto offset = static_cast<std::int64_t>(place.offset);
    // The stamp is taken from the open descriptor, not from the path, so the file that is checked
    // is the one that is read, even if another replaces it under the same name.
    if (file.Open(place.file, platform::File::kRead) || resStampOfFile(file.Descriptor()) != place.stamp ||
        file.Seek(offset, SEEK_SET))
        return {};
    Bytes content(place.length);
    std::size_t count = 0;
    if (file.Read(content, count) || count != content.size()) return {};
    return content;
}

std::optional<Bytes> TakeResourceAhead(const resObject& resource) {
    std::vector<ResourceAhead>& ahead = TheResourcesAhead();
    if (ahead.empty()) return {};
    const std::optional<resStoredPlace> place = resGetStoredPlace(resource);
    const auto found = place ? std::ranges::find(ahead, *place, &ResourceAhead::place) : ahead.end();
    if (found == ahead.end()) return {};
    // Waits if the read is still going. The entry is dropped even when the read gave nothing, and
    // LoadResourceHandle then reads from the archive itself.
    std::optional<Bytes> content = found->content.get();
    ahead.erase(found);
    return content;
}

Bytes Unpacked(Bytes bitmap) {
    if (dcUnpackBitmap(bitmap) != kNoError) return {};
    return bitmap;
}

}  // namespace

Bytes LoadResourceHandle(FourCC type, int id) {
    const resObject resource = resGetResource(type, static_cast<resId>(id));
    if (std::optional<Bytes> ahead = TakeResourceAhead(resource)) return std::move(*ahead);
    Bytes content;
    if (resReadAll(resource, content) != kNoError) return {};
    return content;
}

void LoadResourcesAhead(FourCC type, std::span<const int> ids) {
    std::vector<ResourceAhead>& ahead = TheResourcesAhead();
    for (const int id : ids) {
        const std::optional<resStoredPlace> place = resGetStoredPlace(resGetResource(type, static_cast<resId>(id)));
        // A place that is already in the list is skipped, so an id given twice is read once.
        if (!place || std::ranges::count(ahead, *place, &ResourceAhead::place) > 0) continue;
        ahead.push_back({*place, std::async(std::launch::async, ReadStored, *place)});
    }
}

void DropResourcesAhead() {
    // A future from std::async waits in its destructor, so this returns only when the reads under
    // way have ended.
    TheResourcesAhead().clear();
}

Bytes LoadBitmapResource(int id) {
    return Unpacked(LoadResourceHandle("tBMP"_cc, id));
}

void LoadBitmapAhead(const std::string& archive, int id) {
    // The resource is read here, on the calling thread, while the archive is open; only the
    // unpacking runs on the other one.
    TheBitmapAhead() = {archive, id, std::async(std::launch::async, Unpacked, LoadResourceHandle("tBMP"_cc, id))};
}

std::optional<Bytes> TakeBitmapAhead(const std::string& archive, int id) {
    std::optional<BitmapAhead>& ahead = TheBitmapAhead();
    // A request for another picture leaves the one that is kept in its slot.
    if (!ahead || ahead->archive != archive || ahead->id != id) return {};
    Bytes bitmap = ahead->bitmap.get();
    ahead.reset();
    return bitmap;
}

void DropBitmapAhead() {
    TheBitmapAhead().reset();
}

}  // namespace Tintora
