#include "Tintora/application/startup/RunApplication.h"

#include "Tintora/application/RApplication.h"
#include "Tintora/application/settings/Settings.h"

namespace Tintora {

int RunApplication(int argc, char** argv) {
    RApplication application;
    RegisterGlobalDefaults();
    return Main(argc, argv);
}

}  // namespace Tintora
