#include "Tintora/Sources/Utility/LocalizedString.h"

#include <filesystem>
#include <future>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

#include "Tintora/application/settings/Settings.h"
#include "platform/files/Folders.h"

namespace Tintora {

tString GetLocalizedString(std::string_view table, std::string_view entry) {
    return GetLocalizedString(std::string(table).append(".").append(entry));
}

namespace {

constexpr char kStrings[] = "Localizable";

// Reads the strings on a thread of their own. The program may end meanwhile, as when it only shows its version or
// hands its documents to the copy that already runs: the thread is then stopped before it reads, or waited for while
// it reads, so that it never goes on while the objects that it uses are destroyed. Those were all made before this
// one, and so outlive it.
class StringsReading {
public:
    explicit StringsReading(std::filesystem::path folder)
        : mStrings(mRead.get_future()),
          mThread([this, folder = std::move(folder)](std::stop_token stop) { Read(folder, stop); }) {}

    platform::Value Take() { return mStrings.get(); }

private:
    void Read(const std::filesystem::path& folder, std::stop_token stop) {
        platform::WorkHold& hold = LocalizedStringsReadingHold();
        hold.AwaitStart(stop);
        mRead.set_value(stop.stop_requested() ? platform::Value() : CopyPropertyListIn(folder, kStrings));
        hold.End();
    }

    std::promise<platform::Value> mRead;
    std::future<platform::Value> mStrings;
    // Last, so that it is stopped and joined before the rest goes.
    std::jthread mThread;
};

// Not destroyed: the reading itself ends as the program does.
StringsReading*& StringsAhead() {
    static StringsReading* ahead = nullptr;
    return ahead;
}

}  // namespace

tString GetLocalizedString(std::string_view key) {
    static const platform::Value strings = StringsAhead() ? StringsAhead()->Take() : CopyBundlePropertyList(kStrings);
    return strings[key].AsString(key);
}

void LoadLocalizedStringsAhead() {
    static std::once_flag started;
    std::call_once(started, [] {
        // The folder is found before the reading starts, so that it is still known when the reading stops.
        static StringsReading reading(platform::ResourcesFolder());
        StringsAhead() = &reading;
    });
}

platform::WorkHold& LocalizedStringsReadingHold() {
    // Never destroyed, so that a hold may outlive the program's other objects.
    static platform::WorkHold& hold = *new platform::WorkHold();
    return hold;
}

}  // namespace Tintora
