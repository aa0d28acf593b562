#include "Tintora/document/objects/TextEditing.h"

namespace Tintora {
namespace {

// Set while the program loads, before anything can open a text.
TextEditors& (*sGetEditors)() = nullptr;

}  // namespace

TextEditors& TextEditors::Get() {
    return sGetEditors();
}

void TextEditors::Register(TextEditors& (*get)()) {
    sGetEditors = get;
}

}  // namespace Tintora
