/*
 * Holds a borrowed pointer to the current host, null until one is set.
 */
#include "Gravix/flash/sound/i_host.h"

namespace swf {
namespace {

i_host* sHost = nullptr;

}  // namespace

void setHost(i_host* host) {
    sHost = host;
}

i_host* getHost() {
    return sHost;
}

}  // namespace swf
