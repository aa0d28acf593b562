#include "platform/speech/Speech.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <fstream>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/Clock.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// The resident kilobytes of the mappings of the synthesiser's module and of the libraries of its voices.
std::size_t SynthesiserResidentKiB() {
    std::ifstream smaps("/proc/self/smaps");
    std::size_t total = 0;
    bool synthesiser = false;
    for (std::string line; std::getline(smaps, line);) {
        // A mapping's own line begins with its range of addresses; the lines of its figures with a name and a colon.
        if (line.substr(0, line.find(' ')).find('-') != std::string::npos)
            synthesiser =
                line.find("libflite") != std::string::npos || line.find("CrayoniaSpeech") != std::string::npos;
        else if (synthesiser && line.starts_with("Rss:"))
            total += std::stoul(line.substr(4));
    }
    return total;
}

double Energy(const SpokenSound& sound) {
    return std::inner_product(sound.samples.begin(), sound.samples.end(), sound.samples.begin(), 0.0);
}

bool GivenBackWithin(std::chrono::milliseconds patience) {
    for (auto waited = 0ms; SpeechLoaded() && waited < patience; waited += 10ms) std::this_thread::sleep_for(10ms);
    return !SpeechLoaded();
}

// Every voice heard maps some 11 MiB of the synthesiser's libraries; once no speech has been made for a while all of it
// goes back to the system, and each voice then says the same as before.
TEST(Speech, TheVoicesGoBackToTheSystemAfterAQuietWhileAndSayTheSameAfterwards) {
    ASSERT_EQ(SpeechVoices().size(), 4u);
    UseTestClock();
    ASSERT_FALSE(SpeechLoaded());
    std::vector<SpokenSound> first;
    for (const Voice& voice : SpeechVoices()) {
        first.push_back(Synthesize("Hello moon", voice, {}));
        ASSERT_FALSE(first.back().samples.empty()) << voice.name;
    }
    const std::size_t loadedKiB = SynthesiserResidentKiB();
    EXPECT_GT(loadedKiB, std::size_t{8} << 10);

    // Still loaded just before the quiet while is over, whatever the threads do meanwhile.
    AdvanceTestClock(kSpeechKeptIdle - 1s);
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(SpeechLoaded());
    AdvanceTestClock(1s);
    ASSERT_TRUE(GivenBackWithin(10s));
    EXPECT_EQ(SynthesiserResidentKiB(), 0u) << "of " << loadedKiB << " KiB";

    for (std::size_t voice = 0; voice < first.size(); ++voice) {
        const SpokenSound again = Synthesize("Hello moon", SpeechVoices()[voice], {});
        EXPECT_EQ(again.rate, first[voice].rate) << SpeechVoices()[voice].name;
        // The voices of a model of speech breathe through noise of their own: the length is the same, the loudness
        // nearly.
        EXPECT_EQ(again.samples.size(), first[voice].samples.size()) << SpeechVoices()[voice].name;
        EXPECT_NEAR(Energy(again) / Energy(first[voice]), 1, 0.1) << SpeechVoices()[voice].name;
    }
    EXPECT_TRUE(SpeechLoaded());
}

// A program forked while the synthesiser waits to be given back, as a scenario's is, reads aloud and gives it back on
// its own.
TEST(Speech, AForkedProgramReadsAloudAndGivesTheVoicesBackOnItsOwn) {
    UseTestClock();
    ASSERT_FALSE(Synthesize("Hello moon", SpeechVoices().front(), {}).samples.empty());
    std::this_thread::sleep_for(50ms);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        alarm(30);
        const bool heard = !Synthesize("Hello moon", SpeechVoices().front(), {}).samples.empty();
        AdvanceTestClock(kSpeechKeptIdle);
        _exit(heard && GivenBackWithin(10s) && SynthesiserResidentKiB() == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
}  // namespace platform
