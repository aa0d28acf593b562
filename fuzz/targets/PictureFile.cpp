#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/Sources/vDriver/images/PictureFiles.h"
#include "fuzz/Program.h"

using namespace Tintora;

// A picture file from outside, read as Add a Picture and the backgrounds read one, through every decoder it may reach.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Program();
    static_cast<void>(ImportImageFileToBitmap(tFilePath(AsFile({data, size}, "input.psd"))));
    return 0;
}
