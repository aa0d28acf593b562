/*
 * Opens the input as an archive and walks the resources of six types, reading the info of each one
 * found and loading it briefly. Input that does not open as an archive ends the run at once.
 */
#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "fuzz/Fuzz.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const OwnedArchive archive(resOpenArchive(tFilePath(AsFile({data, size}, "input.gvx")), true));
    if (!archive) return 0;
    for (const FourCC type : {"tBMP"_cc, "tBMH"_cc, "tSCR"_cc, "tWAV"_cc, "tTin"_cc, "STRL"_cc})
        (void)resForEachId(archive.get(), type, [](resId, const resObject& resource) {
            resInfo info;
            static_cast<void>(resGetInfo(resource, info));
            const LoadedResource loaded(resource);
            return false;
        });
    return 0;
}
