#pragma once

#include "Tintora/application/locator/tContents.h"

namespace Tintora {

// The application's content locator. It asks for the disc in alerts, and ends the program when content cannot be had.
class GameFileMgr : public tContents {
public:
    GameFileMgr();

private:
    bool askForDisc(int discNumber) override;
    bool handleProblem(Problem problem) override;
    void discFound() override;
};

}  // namespace Tintora
