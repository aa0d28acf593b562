/*
 * Compiles a sound entry by rendering it, encoding the result and filing it under the entry's id.
 */
#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/media/Sound.h"

namespace content {
namespace {

void CompileSound(const Node& entry, const Sources&, Output& output) {
    output.Add(kSoundType, entry["id"].Int(), EncodeSound(RenderSound(entry)));
}

const Kind kSound("sound", CompileSound);

}  // namespace
}  // namespace content
