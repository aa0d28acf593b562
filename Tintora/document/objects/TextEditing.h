#pragma once

#include <string>

#include "Gravix/BasicTypes.h"
#include "Tintora/document/objects/TextRecord.h"

namespace Tintora {

class RTextPageObject;

// The editor in which a loaded text object's text lives, as the object reaches it.
class TextEditing {
public:
    TextEditing(const TextEditing&) = delete;
    TextEditing& operator=(const TextEditing&) = delete;

    // Lays out `record`'s text, style and justification in `frame`, then the runs of the stored table `styles` where
    // they fit the text. Without a record, an empty text in one style.
    virtual void Load(const Rect& frame, const TextRecord* record, ByteSpan styles) = 0;
    // The text as it now stands, with the frame as its rectangle and the style at the selection as its style.
    virtual TextRecord Read() const = 0;
    // Its style runs, as their stored table.
    virtual Bytes ReadStyles() const = 0;
    virtual std::string CopyTextUTF8() const = 0;
    virtual bool IsEmpty() const = 0;

    virtual Rect GetFrameRect() const = 0;
    virtual void SetFrameRect(const Rect& rect) = 0;
    virtual bool IsModified() const = 0;
    // Answers whether it was modified.
    virtual bool SetModified(bool modified) = 0;
    // Into the current port.
    virtual void DrawTextInRect(const Rect& rect) = 0;

    // Gives it a screen object, unless it has one still. Leaving a screen removes all of its objects, though the page
    // may stay loaded.
    virtual void PutOnScreen() = 0;
    virtual void SetVisible(bool visible) = 0;

protected:
    TextEditing() = default;
    virtual ~TextEditing() = default;
};

// Makes and takes down the editors of text objects. The text editor's host registers itself as the program loads.
class TextEditors {
public:
    TextEditors(const TextEditors&) = delete;
    TextEditors& operator=(const TextEditors&) = delete;

    static TextEditors& Get();
    // The host's own, which answers it.
    static void Register(TextEditors& (*get)());

    // A new editor, which is drawn only when its owner draws it until PutOnScreen.
    virtual TextEditing& Open(RTextPageObject& object) = 0;
    // Its screen object goes first, then the editor. Nothing for null.
    virtual void Close(TextEditing* editing) = 0;

protected:
    TextEditors() = default;
    virtual ~TextEditors() = default;
};

}  // namespace Tintora
