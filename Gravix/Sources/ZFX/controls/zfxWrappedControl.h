/*
 * Passes the control interface on to a zfxStandardControl that it owns, so no copy of bounds,
 * title or value is kept here that could go stale.
 */
#pragma once

#include <memory>

#include "Gravix/Sources/ZFX/controls/zfxControl.h"
#include "Gravix/Sources/ZFX/controls/zfxStandardControl.h"

// What buttons and scroll bars share: their whole state lives in the system's control.
class zfxWrappedControl : public zfxControl {
public:
    Rect getBounds() const override { return mWrapper->getBounds(); }
    void setBounds(const Rect& bounds) override { mWrapper->setBounds(bounds); }
    tString getText() const override { return mWrapper->getTitle(); }
    int getTextLength() const override { return static_cast<int>(getText().length()); }
    void setText(const char* text) override { mWrapper->setTitle(text); }
    int getValue() const override { return mWrapper->getValue(); }
    // Keeps only 16 bits, so values outside -32768 to 32767 wrap: 40000 arrives as -25536.
    void setValue(int value) override { mWrapper->setValue(static_cast<std::int16_t>(value)); }
    int getMaximum() const override { return mWrapper->getMaximum(); }
    void setMaximum(int maximum) override { mWrapper->setMaximum(static_cast<std::int16_t>(maximum)); }
    bool isVisible() const override { return mWrapper->isVisible(); }
    void setVisible(bool on) override { on ? mWrapper->show() : mWrapper->hide(); }
    void draw(const Rect&) override { mWrapper->drawControl(); }

    void setEnabled(bool on) override {
        zfxControl::setEnabled(on);
        // With its default part, kNone, hilite makes the control active again; unhilite sets
        // kInactive, which is the disabled look.
        on ? mWrapper->hilite() : mWrapper->unhilite();
    }

protected:
    zfxWrappedControl(zfxWindow& owner, std::uint16_t id, std::unique_ptr<zfxStandardControl> wrapper,
                      const Rect& bounds, const char* title)
        : zfxControl(owner, id), mWrapper(std::move(wrapper)) {
        // Runs in the body because mWrapper must already hold the wrapper.
        mWrapper->create(getWindowRef(), bounds, title);
    }

    // Must not be null, since the methods above use it unchecked.
    std::unique_ptr<zfxStandardControl> mWrapper;
};
