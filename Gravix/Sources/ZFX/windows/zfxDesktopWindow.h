#pragma once

#include "Gravix/Sources/ZFX/windows/zfxWindow.h"

class zfxScrollBar;

// An ordinary window, whose attributes choose its frame, its layer and scroll bars along its edges. One with a close
// box deletes itself when that is clicked, so it must be made with new.
class zfxDesktopWindow : public zfxWindow {
public:
    static constexpr std::string_view kClassName = "zfxDestopWindow";
    static constexpr int kScrollBarWidth = 16;
    static constexpr int kDefaultLimit = -1;

    zfxDesktopWindow(zfxWindow* parent, const char* title, const Rect& bounds, std::uint16_t attributes);
    bool isKindOf(std::string_view name) const override;

    // How much of the content the scroll bars and the grow box take, on each side.
    static Rect getFrameMetrics(std::uint16_t attributes);

    bool hasAttributes(std::uint16_t mask) const override { return (mAttributes & mask) == mask; }
    // Without the scroll bars and the grow box.
    Rect getPortBounds() const override;
    zfxControl* controlAt(Point globalPoint) const override;
    void setMenu(zfxMenu* menu) override;
    void resume() override;
    void drawControls(const Rect& rect) override;

    virtual std::uint16_t getAttributes() const { return mAttributes; }
    virtual void setBounds(const Rect& bounds);
    virtual void setSize(int width, int height);
    // The least width and height in left and top, the greatest in right and bottom.
    virtual Rect getSizeLimits() const { return {kDefaultLimit, kDefaultLimit, kDefaultLimit, kDefaultLimit}; }

    // Null without the attribute.
    zfxScrollBar* getHScrollBar() const { return mHScrollBar; }
    zfxScrollBar* getVScrollBar() const { return mVScrollBar; }

protected:
    // Leaves `create` to the derived class.
    zfxDesktopWindow(zfxWindow* parent, std::uint16_t attributes);
    void create(const char* title, const Rect& bounds, std::uint16_t attributes);

    void mouseDownInControl(zfxControl* control, const platform::Event& event, bool doubleClick) override;
    void clickDrag(const platform::Event& event) override;
    void clickGoAway(const platform::Event& event) override;
    void clickGrow(const platform::Event& event) override;

private:
    Rect scrollBarBounds(bool vertical) const;
    void drawGrowBox();

    std::uint16_t mAttributes = 0;
    zfxScrollBar* mHScrollBar = nullptr;  // Owned like the other controls.
    zfxScrollBar* mVScrollBar = nullptr;
};
