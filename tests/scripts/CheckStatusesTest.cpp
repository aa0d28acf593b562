/*
 * Runs the status checking script on a one-line header for each way of writing a function, with
 * and without [[nodiscard]]. The script must refuse a header only when the function returns a
 * status and lacks the attribute, and must name the function in its errors.
 */
#include <gmock/gmock.h>

#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

using testing::HasSubstr;

namespace test {
namespace {

// A status returned in any of the ways that the language allows is seen, and then needs the attribute.
TEST(CheckStatuses, SeesAStatusHoweverTheReturnTypeIsWritten) {
    // The last two cases guard against false alarms: a trailing return type that is no status, and
    // a status that is only a parameter.
    const struct {
        const char* declaration;
        bool returnsStatus;
    } kCases[] = {
        {"Status Save();", true},
        {"auto Save() -> Status;", true},
        {"auto Save(int (*pick)(int), int count) noexcept -> platform::Status;", true},
        {"const Status Save();", true},
        {"Status const Save();", true},
        {"struct Page { auto Save() const -> Status; };", true},
        {"struct Page { static const Status Save(int); };", true},
        {"auto Save() -> int;", false},
        {"auto Save(Status last) -> bool;", false},
    };
    const TemporaryFolder folder;
    for (const auto& [declaration, returnsStatus] : kCases) {
        for (const bool marked : {false, true}) {
            // In "struct Page { auto Save()..." the brace is at 12, so the member starts at 14,
            // after the space. The attribute has to go there, as in front of struct it would not
            // belong to the function.
            const std::string text = declaration;
            // On the function, inside the class where it is a member.
            const std::size_t function = text.starts_with("struct") ? text.find('{') + 2 : 0;
            WriteFile(folder / "Page.h", "#pragma once\n" + text.substr(0, function) +
                                             (marked ? "[[nodiscard]] " : "") + text.substr(function) + "\n");
            const ProgramResult result =
                RunProgram((SourceFolder() / "scripts/check-statuses").string(), {(folder / "Page.h").string()});
            const bool refused = returnsStatus && !marked;
            EXPECT_EQ(result.exitStatus, refused ? 1 : 0) << declaration << (marked ? " marked" : "") << result.errors;
            if (refused) {
                EXPECT_THAT(result.errors, HasSubstr("Save returns a status and is not [[nodiscard]]"));
            }
        }
    }
}

}  // namespace
}  // namespace test
