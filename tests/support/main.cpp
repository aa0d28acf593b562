#include <gmock/gmock.h>

#include "platform/system/Memory.h"
#include "tests/support/Folders.h"

int main(int argc, char** argv) {
    // As the program does, before the tests start threads of their own.
    platform::ShareOneHeapAmongThreads();
    platform::MapLargeBlocksOnTheirOwn();
    const test::PrivateHome home;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
