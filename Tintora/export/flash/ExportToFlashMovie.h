#pragma once

// A page as a one-frame Flash movie: the painting with its texts and movies as one picture, each animation as a sprite
// that plays by itself over it, and the page's sounds starting with the frame.

#include "Gravix/BasicTypes.h"
#include "platform/base/Bytes.h"

namespace swf {
class movieWriter;
}

namespace Tintora {

class RPage;
class RPageObject;

// The movie in memory, so that it reaches its file in one write. Shows its progress. When an object cannot be converted
// it shows the memory alert, makes nothing and answers FileFailure::kAlreadyReported; kUserCancelledError when
// cancelled.
[[nodiscard]] Status ExportToFlashMovie(RPage& page, Bytes& movie);
// Adds one object at `*depth`, which advances for each animation. Kinds that add nothing answer 0.
[[nodiscard]] Status AddPageObjectToFlashMovie(RPage& page, RPageObject& object, swf::movieWriter& writer, int* depth,
                                               bool synced);

}  // namespace Tintora
