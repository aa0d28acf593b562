#include "Tintora/application/startup/RunApplication.h"

#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/settings/Settings.h"
#include "platform/system/Memory.h"

namespace Tintora {

int RunApplication(int argc, char** argv) {
    // Before any thread starts, the texts' reading ahead among them.
    platform::ShareOneHeapAmongThreads();
    platform::MapLargeBlocksOnTheirOwn();
    RApplication application;
    RegisterGlobalDefaults();
    // Wanted by the first screen, and ready by the time the toolkit has started.
    LoadLocalizedStringsAhead();
    return Main(argc, argv);
}

}  // namespace Tintora
