#pragma once

#include <memory>
#include <string>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

class RDocument;
class RLibrary;

// The current user's portfolio as the document model reaches it: where their new pictures and their own libraries are
// kept, the content disc's libraries, and the list of their projects. The application's portfolio is the one object
// of this class; the application installs the way to it as the program loads.
class UserPortfolio {
public:
    UserPortfolio(const UserPortfolio&) = delete;
    UserPortfolio& operator=(const UserPortfolio&) = delete;

    // The application's, made on first use; null while there is no application.
    static UserPortfolio* Find();
    static UserPortfolio& Get() { return *Find(); }
    static void Install(UserPortfolio* (*find)());

    // The open project, which becomes the current one; the one before it goes. Answers the new one.
    virtual RDocument* SetProject(std::unique_ptr<RDocument> project) = 0;
    // The name the child logged in with; empty while nobody is logged in.
    virtual const std::string& GetUserName() const = 0;
    // How many pages a project may hold.
    virtual int GetMaxProjectSize() const = 0;

    virtual tFilePath GetEaselDocumentsPath() const = 0;
    // Lists a project that was saved into the projects folder.
    virtual void AddProjectFile(const tFilePath& path) = 0;
    // The file of the user's own library for objects of that type, which need not exist yet.
    virtual tFilePath GetUserLibraryFile(FourCC objectType) const = 0;
    // Opens that file, or makes it. Throws a FileException when it cannot be made.
    virtual RLibrary OpenUserLibrary(FourCC objectType) const = 0;
    // The folder of the user's own libraries of that kind, such as their sets of stamps.
    virtual tFilePath GetLibraryPathForType(FourCC objectType) const = 0;
    // Gives the content disc's folder for that type, asking for the disc until it is there or the user gives up.
    [[nodiscard]] virtual Status CheckLibraryVolume(FourCC objectType, tFilePath& path) = 0;

protected:
    UserPortfolio() = default;
    virtual ~UserPortfolio() = default;
};

}  // namespace Tintora
