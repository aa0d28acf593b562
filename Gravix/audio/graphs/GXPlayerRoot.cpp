#include "Gravix/audio/graphs/GXPlayerRoot.h"

GXPlayerRoot::~GXPlayerRoot() {
    CloseGraph();
}

void GXPlayerRoot::GetMixerUnitDescription(platform::ComponentDescription& out) const {
    out = platform::kStereoMixerComponent;
}
