#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/resources/archives/resources.h"

// Finds and opens the archive files behind a logical name, as a table of contents lists them: in the installation, in
// the support folder for all users, or on the content disc. There is one at a time; a subclass talks to the user.
class tContents {
public:
    // What open() answers, and what the constructor throws.
    enum Problem : Status {
        kUnexpected = 1,
        kNoLocator = 2,
        kSecondLocator = 3,
        kDiscDeclined = 5,
        kUnknownName = 6,
        kCannotOpen = 7,
        kNoTableOfContents = 9,
    };

    explicit tContents(const tFilePath& configFile);
    tContents(const tContents&) = delete;
    tContents& operator=(const tContents&) = delete;
    virtual ~tContents();
    // Null when there is none.
    static tContents* get();

    // A file that is in none of the places is asked for on the disc, whatever the settings say.
    [[nodiscard]] Status open(const std::string& name);
    // Undoes the latest open of that name, in any case.
    void close(const std::string& name);
    std::optional<tFilePath> locateFile(const std::string& name) const;

protected:
    // Both answer whether to try again.
    virtual bool askForDisc(int discNumber) = 0;
    virtual bool handleProblem(Problem problem) = 0;
    virtual void discFound() {}

private:
    struct tContentsArchive {
        std::string name;
        std::vector<OwnedArchive> handles;
    };
    [[nodiscard]] Status attempt(const std::string& name);
    std::vector<std::string> readFileNames(const std::string& name) const;
    std::optional<std::vector<tFilePath>> collectFiles(const std::vector<std::string>& fileNames) const;
    bool promptForDisc(int discNumber);

    tFilePath mConfigPath;
    std::list<tContentsArchive> mArchives;
};
