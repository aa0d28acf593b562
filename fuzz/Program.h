#pragma once

#include "Tintora/application/RApplication.h"
#include "fuzz/Fuzz.h"
#include "tests/support/DriverRig.h"

// The application's services and a screen in memory, as the documents' readers expect them, in a home of their own.
// They are made once for every input and never taken down, since the fuzzer ends the process at any moment.
struct FuzzProgram {
    test::PrivateHome home;
    Tintora::RApplication app;
    test::DriverRig rig;
};

inline FuzzProgram& Program() {
    static FuzzProgram* const program = new FuzzProgram;
    return *program;
}
