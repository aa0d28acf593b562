#pragma once

// A real X server for the few tests that need one.

#include <string>

#include "platform/base/Geometry.h"

namespace test {

// Starts Xvfb, and Openbox when asked, and points this process and its children at them. They end when this process
// does, however it ends. Throws when they do not come up.
void StartXServer(platform::Size screen, bool withWindowManager);

// Runs xdotool with these blank-separated words.
void Xdotool(const std::string& commands);

}  // namespace test
