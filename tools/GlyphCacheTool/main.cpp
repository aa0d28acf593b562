// GlyphCacheTool <connection name>. Started by the program, which it talks to over the channel that it inherits; the
// name only labels the process. The exit status is always 0.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/system/HelperProcess.h"
#include "tools/GlyphCacheTool/FontImageProvider.h"

int main(int argumentCount, char**) {
    const auto channel = argumentCount > 1 ? platform::MessageChannel::ToParent() : nullptr;
    if (!channel) return 0;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    try {
        GlyphCacheTool::FontImageProvider(*channel).ProvideImages();
    } catch (const std::exception&) {
        std::fputs("exception handled\n", stderr);
    }
    // The program waits for this exit, and nothing here is worth taking apart first.
    std::_Exit(0);
}
