#pragma once

#include "platform/audio/AUBase.h"

// The base of the units that keep the kit's own elements as they are.
class AUAdapterBase : public platform::AUBase {};
