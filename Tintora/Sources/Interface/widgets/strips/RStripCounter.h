#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

// The number of a strip's page, under its forward arrow. Its digits are the easel's.
class RStripCounter {
public:
    explicit RStripCounter(int layoutAnimationID);
    RStripCounter(const RStripCounter&) = delete;
    RStripCounter& operator=(const RStripCounter&) = delete;
    ~RStripCounter();

    // Of a longer number, the first two digits.
    void SetPageCounter(int value);
    void Show();
    void Hide();

private:
    int mObjectID = 0;
    int mValue = 1;
};

}  // namespace Tintora
