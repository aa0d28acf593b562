/*
 * Hands each named file to the target in turn; an empty one ends the run with status 1.
 */
#include "fuzz/Fuzz.h"

int main(int argc, char** argv) {
    const test::PrivateHome home;
    for (int i = 1; i < argc; ++i) {
        const platform::Bytes input = test::ReadFile(argv[i]);
        if (input.empty()) return 1;
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}
