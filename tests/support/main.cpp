#include <gmock/gmock.h>

#include "tests/support/Folders.h"

// Fontconfig loses a few blocks while it reads its configuration, and OSMesa keeps its buffers for good.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libOSMesa";
}

int main(int argc, char** argv) {
    const test::PrivateHome home;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
