/*
 * Holds the registry that each Kind joins from its constructor, and finds a kind in it by name.
 */
#include "tools/ContentCompiler/driver/Kind.h"

#include <QStringList>

namespace content {
namespace {

std::vector<const Kind*>& Registry() {
    // Being local, the list is built on first use, so kinds defined as statics elsewhere can
    // register in whatever order they are initialized.
    static std::vector<const Kind*> kinds;
    return kinds;
}

}  // namespace

Kind::Kind(const char* kindName, Compile function, std::source_location where)
    : name(kindName), compile(function), sourceFileName(QString(where.file_name()).section('/', -1)) {
    Registry().push_back(this);
}

const std::vector<const Kind*>& Kind::All() {
    return Registry();
}

const Kind& Kind::Named(const Node& name) {
    QStringList known;
    for (const Kind* kind : All()) {
        if (kind->name == name.Text()) return *kind;
        known << kind->name;
    }
    // Sorting keeps the message independent of registration order.
    known.sort();
    name.Fail("must be one of " + known.join(", "));
}

}  // namespace content
