#pragma once

#include "Tintora/application/paths/PathsScope.h"

namespace Tintora::PathsPrivate {

// The folder of one kind of library at one location.
class LibraryScope : public PathsScope {
public:
    LibraryScope(Organization& organization, PathsScope& container) : PathsScope(organization), mContainer(container) {}

    [[nodiscard]] Status prepare() override;

protected:
    // Null for a kind that has no such item.
    virtual const char* keyName(Identifier id) const;

private:
    std::filesystem::path readValue(Identifier id) override;

    PathsScope& mContainer;
};

// The default library file in such a folder.
class LibraryDefaultItemScope : public LibraryScope {
public:
    using LibraryScope::LibraryScope;

    [[nodiscard]] Status prepare() override { return kNoError; }

private:
    const char* keyName(Identifier id) const override;
};

}  // namespace Tintora::PathsPrivate
