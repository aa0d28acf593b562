/*
 * Hands the command line to RunApplication, whose result becomes the exit code.
 */
#include "Tintora/application/startup/RunApplication.h"

int main(int argc, char** argv) {
    return Tintora::RunApplication(argc, argv);
}
