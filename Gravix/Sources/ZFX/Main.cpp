/*
 * Takes the program from its command line to its exit status. Arguments are first answered or
 * gathered as documents; then come the checks for a display and for another instance, and only
 * after these is the platform application started. The documents travel in one event, posted
 * before the application's loop begins. A failure in start-up or in the loop becomes a message and
 * a false result, so that the closing steps run either way.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "Gravix/Sources/OS/dbgPrintf.h"
#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/Sources/OS/zfxXcept.h"
#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/events/EventLoop.h"
#include "platform/graphics/Font.h"
#include "platform/system/SystemVersion.h"
#include "platform/windows/Application.h"

namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage =
    "Usage: %s [FILE...]\n"
    "Paint pictures and make slide shows. Each FILE is a picture or a slide show to open.\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

// Gives an exit status when the command line has been answered and there is nothing to run.
std::optional<int> readCommandLine(std::span<char*> arguments, const char* name, std::vector<std::string>& documents) {
    // After a bare "--" the rest count as files: "-- -a" opens a file called "-a", while "-a" by
    // itself is an unknown option.
    bool optionsEnded = false;
    for (const std::string_view argument : arguments) {
        if (optionsEnded || !argument.starts_with('-')) {
            std::error_code ignored;
            // An empty argument has no leading dash, so it comes here and is dropped.
            if (!argument.empty()) documents.push_back(std::filesystem::absolute(argument, ignored));
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            std::printf(kUsage, name);
            return EXIT_SUCCESS;
        } else if (argument == "--version") {
            std::printf("%s %s\n", name, platform::ProgramVersion());
            return EXIT_SUCCESS;
        } else {
            // Printing data() as a C string works because the view spans a whole argument from
            // argv, which ends in a null.
            std::fprintf(stderr, "%s: unknown option %s; try --help\n", name, argument.data());
            return kUsageError;
        }
    }
    return std::nullopt;
}

void postLaunchEvent(std::vector<std::string> documents) {
    using enum platform::EventKind;
    // The kind must be chosen before the next line moves the list away.
    platform::Event event = platform::MakeEvent(documents.empty() ? kOpenApplication : kOpenDocuments);
    event.documents = std::move(documents);
    platform::PostEvent(std::move(event));
}

bool startUpAndRun(const char* name) {
    try {
        // Start-up can fail by status or by exception. Both give false, and no exception passes
        // the handlers below, which would skip the exit routines in Main.
        const Status status = zfxApplication::startUp();
        if (status == kNoError)
            zfxApplication::run();
        else
            std::fprintf(stderr, "%s: could not start (error %d)\n", name, status);
        return status == kNoError;
    } catch (const char* text) {
        dbgPrintf("Main() : '%s'", text);
        std::fprintf(stderr, "%s: %s\n", name, text);
    } catch (const zfxXcept& exception) {
        dbgPrintf("Main: unhandled zfx exception: '%d'", exception.code);
        std::fprintf(stderr, "%s: stopped by error %d\n", name, exception.code);
    } catch (const std::exception& exception) {
        dbgPrintf("Main() : '%s'", exception.what());
        std::fprintf(stderr, "%s: %s\n", name, exception.what());
    } catch (...) {
        dbgPrintf("Main: unhandled unknown exception");
        std::fprintf(stderr, "%s: stopped by an unknown error\n", name);
    }
    return false;
}

}  // namespace

int Main(int argc, char** argv) {
    if (!zfxApplication::get()) return EXIT_SUCCESS;
    const char* const name = zfxApplication::get()->getName().cString();

    std::vector<std::string> documents;
    const auto arguments = argc > 1 ? std::span(argv + 1, argv + argc) : std::span<char*>();
    // Comes before the display check, so that --help and --version also answer where no window can
    // be opened.
    if (const auto status = readCommandLine(arguments, name, documents)) return *status;
    if (!platform::HasDisplay()) {
        std::fprintf(stderr, "%s: there is no display to open a window on\n", name);
        return EXIT_FAILURE;
    }
    if (platform::CheckSingleInstance(documents)) return EXIT_SUCCESS;

    platform::StartApplication();
    platform::ListFontFamiliesAhead();
    postLaunchEvent(std::move(documents));
    const bool succeeded = startUpAndRun(name);
    sysRunExitRoutines();
    platform::FileDialog::DestroyKeptDialogs();
    platform::StopApplication();
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
