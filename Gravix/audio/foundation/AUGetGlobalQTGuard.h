#pragma once

#include "Gravix/additions/CAGuard.h"

// The process-wide guard of the writers of sound and movie files: each opens and closes its encoder only while it
// holds this, so that two exports on different threads never set an encoder up at once.
CAGuard& AUGetGlobalQTGuard();
