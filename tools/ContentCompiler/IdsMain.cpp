// ContentIds CONTENT OUTPUT: writes the header of ids of every archive. It is apart from the compiler because the
// application's sources wait for it, and it need not wait for the engine.
#include <iostream>

#include "tools/ContentCompiler/manifest/Catalog.h"
#include "tools/ContentCompiler/manifest/ContentError.h"
#include "tools/ContentCompiler/manifest/Files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ContentIds CONTENT OUTPUT\n";
        return 2;
    }
    try {
        const content::Catalog catalog(QString::fromLocal8Bit(argv[1]));
        for (const content::Archive& archive : catalog.Archives()) {
            content::WriteFileIfChanged(QString::fromLocal8Bit(argv[2]) + '/' + archive.name + ".h", IdHeader(archive));
        }
    } catch (const content::ContentError& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
