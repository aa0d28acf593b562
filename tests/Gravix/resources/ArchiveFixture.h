/*
 * Gives archive tests a temporary folder, a default archive path and short helpers that create,
 * fill, read and reopen archives. Add and Read name no archive, so they depend on which one is
 * current.
 */
#pragma once

#include <gmock/gmock.h>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/resources/archives/resources.h"
#include "tests/support/Folders.h"

inline constexpr FourCC kText = "TEXT"_cc;

class ArchiveFixture : public testing::Test {
protected:
    /* This runs before the members are destroyed, so the folder still exists while the archives
       are shut down. */
    ~ArchiveFixture() override { resShutdown(); }

    tFilePath PathOf(const char* name) const { return tFilePath(mFolder / name); }
    Bytes FileBytes() const { return test::ReadFile(mPath.native()); }

    static resArchive Create(const tFilePath& path) {
        EXPECT_EQ(resCreateArchiveFile(path), kNoError);
        return resOpenArchive(path, false);
    }

    static resObject Add(resId id, std::string_view content, std::string_view name = {}, FourCC type = kText) {
        const resObject resource = resAddResource(type, id, name);
        EXPECT_EQ(resWriteData(resource, AsBytes(content)), kNoError);
        return resource;
    }

    /* Any failure becomes "(missing)", which keeps it apart from an empty resource. */
    static std::string Read(resId id, FourCC type = kText) {
        Bytes content;
        return resReadAll(resGetResource(type, id), content) == kNoError ? std::string(AsText(content)) : "(missing)";
    }

    /* The old handle is dead afterwards. The file opened is mPath, so pass an archive that came
       from there. */
    resArchive Reopen(resArchive archive, bool readOnly = false, bool compact = false) {
        EXPECT_EQ(resCloseArchive(archive, compact, false), kNoError);
        return resOpenArchive(mPath, readOnly);
    }

    /* Must stay ahead of mPath, whose initializer uses it. */
    test::TemporaryFolder mFolder;
    tFilePath mPath = PathOf("Test.gvx");
};
