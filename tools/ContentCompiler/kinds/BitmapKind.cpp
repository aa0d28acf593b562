/*
 * Renders an entry's picture, encodes it and stores it as one bitmap resource under the entry's
 * id, packed only when the entry sets "pack".
 */
#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/media/Bitmaps.h"
#include "tools/ContentCompiler/media/Picture.h"

namespace content {
namespace {

void CompileBitmap(const Node& entry, const Sources& sources, Output& output) {
    const Bytes bitmap = EncodeBitmap(RenderPicture(entry, sources));
    output.Add(kBitmapType, entry["id"].Int(), entry["pack"].Bool() ? dcPackBitmap(bitmap) : bitmap);
}

const Kind kBitmap("bitmap", CompileBitmap);

}  // namespace
}  // namespace content
