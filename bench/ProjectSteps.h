// What the benchmarks of the picker and the slide show share: a user with a project of 96 slides.
#pragma once

#include <benchmark/benchmark.h>

#include "Tintora/application/RApplication.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "tests/support/Folders.h"
#include "tests/support/scenario/Session.h"
#include "tests/support/scenario/Steps.h"

namespace test {

using namespace Tintora;

inline constexpr int kSlides = 96;

inline void LogIn() {
    Do([] {
        if (App().StartUserSession("Mia") != kNoError) return;
        App().SendTo(&App(), AppMessage::kLogInFinished, {}, kUserLoggedIn);
    });
}

// A project of 96 slides of three painted pictures, saved as "Full".
inline void MakeFullProject() {
    for (const char* name : {"Apple", "Boat", "Cat"}) {
        Click("New");
        Drag(OnCanvas(40, 40), OnCanvas(500, 400));
        Click("Save");
        ChooseFile(name);
    }
    Click("Show");
    Do([] {
        RDocument& project = *App().GetCurrentProject();
        const tFilePath folder = App().GetPortfolio().GetEaselDocumentsPath();
        for (int number = 1; number <= kSlides; ++number) {
            const char* picture = number % 3 == 0 ? "Apple.crn" : number % 3 == 1 ? "Boat.crn" : "Cat.crn";
            auto page = std::make_unique<RPage>(tFilePath(folder, picture), nullptr, number);
            page->SetSlideTiming(1, SlideEntry::TimingMode::kAfterInterval);
            page->SetTransition(SlideEntry::kNoTransition);
            static_cast<void>(page->GetData().Load());
            static_cast<void>(project.AddPage(std::move(page)));
        }
    });
    Click("Save");
    ChooseFile("Full");
}

// The program starts once in a process, so it runs once.
inline void Run(benchmark::State& state, void (*script)(benchmark::State&)) {
    const PrivateHome home;
    platform::UseTestClock();
    Session([&state, script] { script(state); }).Run({});
}

}  // namespace test
