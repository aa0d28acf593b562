#include "tests/support/scenario/Scenario.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>

#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/application/RApplication.h"
#include "platform/base/PropertyList.h"
#include "platform/files/Folders.h"
#include "tests/support/scenario/Session.h"

namespace test {
namespace {

// In real time, against a program that hangs. SCENARIO_SECONDS allows a long run more.
unsigned SecondsAllowed() {
#ifdef __SANITIZE_THREAD__
    // The thread sanitizer makes the program many times slower; the test runner stops at half an hour.
    constexpr unsigned kSecondsAllowed = 1780;
#elif defined(__SANITIZE_ADDRESS__)
    // The address sanitizer makes the longest scripts take minutes on a busy machine; the test runner stops at ten.
    constexpr unsigned kSecondsAllowed = 580;
#else
    constexpr unsigned kSecondsAllowed = 240;
#endif
    const char* const text = std::getenv("SCENARIO_SECONDS");
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : kSecondsAllowed;
}

// Tells the test's own process of failures, which the other one has printed, however that one ends.
class FailureFlag : public testing::EmptyTestEventListener {
public:
    explicit FailureFlag(bool& failed) : mFailed(failed) {}
    void OnTestPartResult(const testing::TestPartResult& result) override { mFailed |= result.failed(); }

private:
    bool& mFailed;
};

void EnterAs(const std::string& user) {
    Do([&] {
        EXPECT_EQ(Tintora::App().StartUserSession(user), kNoError);
        Tintora::App().SendTo(&Tintora::App(), Tintora::AppMessage::kLogInFinished, {}, Tintora::kUserLoggedIn);
    });
}

void LeaveLastScreen() {
    const char* const folder = std::getenv("SCENARIO_SHOTS");
    if (folder && IsRunning())
        SaveScreenshot(std::filesystem::path(folder) / testing::UnitTest::GetInstance()->current_test_info()->name() +=
                       ".png");
}

void RunProgramWith(const Launch& launch, const std::function<void()>& script) {
    // Off screen, the toolkit warns of every window hint that it cannot honour.
    setenv("QT_LOGGING_RULES", "default.warning=false", 0);
    platform::UseTestClock();
    platform::InjectScreenSize(launch.screen);
    Session session([&] {
        const ScopeExit picture(LeaveLastScreen);
        Tintora::GetRandomFloatPool().Seed(1);
        if (!launch.user.empty()) EnterAs(launch.user);
        script();
    });
    session.Run(launch.arguments);
}

}  // namespace

void Scenario::Run(const Launch& launch, const std::function<void()>& script) {
    void* const shared = mmap(nullptr, sizeof(bool), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    const ScopeExit unmap([&] { munmap(shared, sizeof(bool)); });
    bool& failed = *static_cast<bool*>(shared);

    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(SecondsAllowed());
        testing::UnitTest::GetInstance()->listeners().Append(new FailureFlag(failed));
        RunProgramWith(launch, script);
        std::exit(EXIT_SUCCESS);
    }

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "The program died: " << strsignal(WTERMSIG(status));
    EXPECT_EQ(WEXITSTATUS(status), launch.exitStatus);
    EXPECT_FALSE(failed) << "The script failed, as shown above.";
}

std::filesystem::path Scenario::UserFolder(const std::string& user) {
    return platform::DocumentsFolder() / "Crayonia" / user;
}

std::filesystem::path Scenario::PicturesOf(const std::string& user) {
    return UserFolder(user) / "My Pictures";
}

std::filesystem::path Scenario::PreferencesFile() {
    return platform::PreferencesFolder() / "preferences.plist";
}

platform::Value Scenario::ReadPreferences() {
    return platform::ParsePropertyList(ReadFile(PreferencesFile())).value_or(platform::Value());
}

void Scenario::SetPreference(const std::string& key, const platform::Value& value) {
    platform::Value preferences = ReadPreferences();
    preferences.Set(key, value);
    WriteFile(PreferencesFile(), platform::SerializePropertyList(preferences));
}

}  // namespace test
