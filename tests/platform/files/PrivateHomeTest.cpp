#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/Folders.h"

namespace test {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

// A home that has gone puts back every folder and setting as it found them, so that a later temporary folder or home
// is not made inside the removed one (a benchmark repeated in one process makes its home again).
TEST(PrivateHome, PutsBackTheEnvironmentItFound) {
    const PrivateHome around;  // puts this test's changes back in turn
    const TemporaryFolder outer;
    setenv("TMPDIR", outer.Path().c_str(), 1);
    setenv("DISPLAY", ":7", 1);
    unsetenv("XDG_RUNTIME_DIR");
    const std::string home = Variable("HOME");
    std::filesystem::path inner;
    {
        const PrivateHome first;
        inner = first.Path();
        EXPECT_EQ(Variable("HOME"), inner.string());
        EXPECT_EQ(Variable("TMPDIR"), (inner / ".tmp").string());
        EXPECT_EQ(Variable("DISPLAY"), "(unset)");
    }
    EXPECT_FALSE(std::filesystem::exists(inner));
    EXPECT_EQ(Variable("TMPDIR"), outer.Path().string());
    EXPECT_EQ(Variable("DISPLAY"), ":7");
    EXPECT_EQ(Variable("XDG_RUNTIME_DIR"), "(unset)");
    EXPECT_EQ(Variable("HOME"), home);
    {
        const PrivateHome second;
        EXPECT_EQ(second.Path().parent_path(), outer.Path());
    }
}

}  // namespace
}  // namespace test
