#pragma once

// What the speech module exports.

#include "platform/speech/Speech.h"

// Without a tuning the voice is as it was recorded.
extern "C" [[gnu::visibility("default")]] void CrayoniaSynthesize(const char* ascii, const char* model,
                                                                  const platform::VoiceTuning* tuning,
                                                                  platform::SpokenSound* sound);

// Frees every voice that has been loaded, before the module is closed. The next call loads them again.
extern "C" [[gnu::visibility("default")]] void CrayoniaForgetVoices();
