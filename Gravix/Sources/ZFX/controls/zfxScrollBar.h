#pragma once

#include "Gravix/Sources/ZFX/controls/zfxWrappedControl.h"

// Only its thumb changes a scroll bar's value; for arrows and pages the window is told, and decides.
class zfxScrollBar : public zfxWrappedControl {
public:
    static constexpr std::string_view kClassName = "zfxScrollBar";

    zfxScrollBar(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* title = "ScrollBar")
        : zfxWrappedControl(owner, id, std::make_unique<zfxStandardScrollBar>(), bounds, title) {}
    bool isKindOf(std::string_view name) const override { return name == kClassName || zfxControl::isKindOf(name); }

    void mouseDown(const platform::Event& event, bool doubleClick) override;

    virtual void onLineUp() { notify(kNotifyLineUp); }
    virtual void onLineDown() { notify(kNotifyLineDown); }
    virtual void onPageUp() { notify(kNotifyPageUp); }
    virtual void onPageDown() { notify(kNotifyPageDown); }
    virtual void onThumbTrack() { notify(kNotifyThumbTrack, getValue()); }
    virtual void onThumbDone() { notify(kNotifyThumbDone, getValue()); }

private:
    // While an arrow or a page area is held.
    void scrollActionProc(platform::ControlPart part);
};
