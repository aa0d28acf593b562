#pragma once

#include "Gravix/additions/CAAutoRemovableObject.h"

// The deferred stop of a root: it watches the root, and stops it when the deletion service deletes it.
class AUPlayerRootStoper : public CAAutoRemovableObject {};
