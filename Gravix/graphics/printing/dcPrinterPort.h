#pragma once

#include "Gravix/graphics/ports/dcPort.h"

struct dcPrintRecord;

// A port over the open page of a print record. A page cannot be read, so the modes that would combine with it
// simply paint. Between pages nothing is drawn.
class dcPrinterPort final : public dcPort {
public:
    explicit dcPrinterPort(dcPrintRecord& record);
    ~dcPrinterPort() override;

    // For a record that is closed before its port.
    void detach() { mRecord = nullptr; }

    dcPixelMap getPixMap() override { return {}; }
    void fill(std::span<const Rect> shape, const dcInk& ink) override;
    void transfer(dcTransfer what) override;
    void drawImage(const platform::ImageView& image, const Rect& placed) override;

private:
    std::unique_ptr<platform::Canvas> createCGContext(PixelView pixels) override;
    std::unique_ptr<platform::Canvas> clippedCanvas();

    dcPrintRecord* mRecord = nullptr;
};
