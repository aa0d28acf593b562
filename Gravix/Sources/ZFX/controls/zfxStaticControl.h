/*
 * Gives display-only controls the full control interface with neutral answers: the base keeps the
 * bounds, reports value and maximum 0 and an empty text, and ignores attempts to set them. The
 * text control replaces the text part, while the frame and the icon add only their drawing.
 */
#pragma once

#include "Gravix/Sources/ZFX/controls/zfxControl.h"
#include "platform/graphics/Image.h"

// Shows something and never takes the pointer.
class zfxStaticControl : public zfxControl {
public:
    static constexpr std::string_view kClassName = "zfxStaticControl";

    zfxStaticControl(zfxWindow& owner, std::uint16_t id, const Rect& bounds) : zfxControl(owner, id), mBounds(bounds) {}
    // Tests its own name, then asks the base, so a zfxStaticText also answers to zfxStaticControl.
    // Each subclass has to repeat this pattern with its own kClassName.
    bool isKindOf(std::string_view name) const override { return name == kClassName || zfxControl::isKindOf(name); }

    Rect getBounds() const override { return mBounds; }
    void setBounds(const Rect& bounds) override;
    tString getText() const override { return {}; }
    // Goes through the virtual getText, so a subclass that overrides only that gets the right
    // length: 5 for "Hello", 0 for a frame.
    int getTextLength() const override { return static_cast<int>(getText().length()); }
    void setText(const char*) override {}
    int getValue() const override { return 0; }
    void setValue(int) override {}
    int getMaximum() const override { return 0; }
    void setMaximum(int) override {}
    bool isHitTestable() const override { return false; }

private:
    // Changed only through setBounds, which needs the old value to erase the former place.
    Rect mBounds;
};

class zfxStaticText : public zfxStaticControl {
public:
    static constexpr std::string_view kClassName = "zfxStaticText";

    zfxStaticText(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* text)
        : zfxStaticControl(owner, id, bounds), mText(text) {}
    bool isKindOf(std::string_view name) const override {
        return name == kClassName || zfxStaticControl::isKindOf(name);
    }

    tString getText() const override { return mText; }
    void setText(const char* text) override;
    void draw(const Rect& area) override;

private:
    tString mText;
};

class zfxStaticFrame : public zfxStaticControl {
public:
    static constexpr std::string_view kClassName = "zfxStaticFrame";

    // The text is accepted but dropped, so getText stays empty for a frame.
    zfxStaticFrame(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* /*text*/ = nullptr)
        : zfxStaticControl(owner, id, bounds) {}
    bool isKindOf(std::string_view name) const override {
        return name == kClassName || zfxStaticControl::isKindOf(name);
    }

    void draw(const Rect& area) override;
};

class zfxStaticIcon : public zfxStaticControl {
public:
    static constexpr std::string_view kClassName = "zfxStaticIcon";

    // Shows the 'ICON' resource of that name or, without a name, of the control's id. Throws when there is none.
    zfxStaticIcon(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* name);
    bool isKindOf(std::string_view name) const override {
        return name == kClassName || zfxStaticControl::isKindOf(name);
    }

    void draw(const Rect& area) override;

private:
    // Filled by the constructor, which throws rather than leave it empty, so draw needs no check.
    platform::Image mIcon;
};
