#pragma once

#include "Gravix/Sources/ZFX/controls/zfxControl.h"
#include "platform/controls/TextField.h"

// An editable text. Offsets and lengths count bytes of UTF-8. Its value is the start of the selection, and its maximum
// the length that typing may reach.
class zfxEditor : public zfxControl {
public:
    static constexpr std::string_view kClassName = "zfxEditor";
    static constexpr int kToEnd = 0xFFFF;

    bool isKindOf(std::string_view name) const override { return name == kClassName || zfxControl::isKindOf(name); }

    Rect getBounds() const override { return mField.Bounds(); }
    void setBounds(const Rect& bounds) override;
    tString getText() const override { return mField.Text(); }
    int getTextLength() const override { return static_cast<int>(mField.Text().size()); }
    void setText(const char* text) override;
    int getValue() const override { return mField.SelectionStart(); }
    void setValue(int offset) override;
    int getMaximum() const override { return mMaxLength; }
    void setMaximum(int maximum) override { mMaxLength = maximum; }
    void setEnabled(bool on) override;
    bool canFocus() const override { return true; }
    void setFocus(bool on) override;

    void idle(zfxWindow& window) override;
    void keyDown(const platform::Event& event) override;
    void mouseDown(const platform::Event& event, bool doubleClick) override;
    void mouseMoved(const platform::Event& event) override;
    void draw(const Rect& area) override;

    virtual int getSelectionLength() const { return mField.SelectionEnd() - mField.SelectionStart(); }
    virtual tString getSubText(int start, int count) const;
    virtual void insertText(const char* text);
    virtual void selectTo(int end);
    virtual void textChanged() { notify(kNotifyTextChanged); }

    // Line feeds and bells become carriage returns; the two together, only one.
    static std::string convertLineEnds(std::string_view text);

protected:
    zfxEditor(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* text, bool wraps);

    // Whether typing `count` bytes over the selection would make the text longer than its maximum.
    bool wouldExceedMaximum(int count) const;
    // Beeps and answers true when the key is to be refused because the text is full.
    bool refusesWhenFull(const platform::Event& event) const;
    virtual void drawFrame();

    platform::TextField mField;

private:
    static constexpr int kLongestText = 32767;

    int mMaxLength = kLongestText;
};

// One line, which ignores Return.
class zfxLineEditor : public zfxEditor {
public:
    static constexpr std::string_view kClassName = "zfxLineEditor";

    zfxLineEditor(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* text)
        : zfxEditor(owner, id, bounds, text, false) {}
    bool isKindOf(std::string_view name) const override { return name == kClassName || zfxEditor::isKindOf(name); }

    void keyDown(const platform::Event& event) override;
};

// Wrapped lines, which count from 0.
class zfxTextEditor : public zfxEditor {
public:
    static constexpr std::string_view kClassName = "zfxTextEditor";

    zfxTextEditor(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* text)
        : zfxEditor(owner, id, bounds, text, true) {}
    bool isKindOf(std::string_view name) const override { return name == kClassName || zfxEditor::isKindOf(name); }

    void keyDown(const platform::Event& event) override;

    virtual int getLineCount() const { return mField.LineCount(); }
    virtual int getLineStart(int line) const { return mField.LineStart(line); }
    virtual int getLineLength(int line) const { return getLineStart(line + 1) - getLineStart(line); }
};
