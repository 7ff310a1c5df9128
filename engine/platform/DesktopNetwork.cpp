/*
 * Tells whether the machine is on a network and remembers the answer between engine frames. Probe
 * compares the current frame with the one of the last reading and calls ReadInterfaces when the
 * answer is too old. ReadInterfaces keeps no state and answers only LocalNetwork or None, never
 * MobileData.
 */
#include "engine/platform/DesktopNetwork.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

#include "engine/core/Engine.h"

namespace vel::platform {

const char* ToString(Reachability r) {
    switch (r) {
        case Reachability::None:
            return "none";
        case Reachability::MobileData:
            return "mobile data";
        case Reachability::LocalNetwork:
            return "local network";
    }
    return "none";
}

Reachability DesktopNetwork::ReadInterfaces() {
#ifdef __EMSCRIPTEN__
    // The browser knows whether it is on a network (it has no interfaces to list).
    // (Plain == in the script: the C++ formatter splits a strict equality.)
    return EM_ASM_INT({ return typeof navigator == 'undefined' || navigator.onLine ? 1 : 0; })
               ? Reachability::LocalNetwork
               : Reachability::None;
#else
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::None;
    Reachability result = Reachability::None;
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        // An interface may have no address, and reading its family would then go through a null
        // pointer.
        if (!i->ifa_addr) continue;
        const int family = i->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = i->ifa_flags;
        if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
        result = Reachability::LocalNetwork;
        // One match settles the answer; leaving by break rather than return lets freeifaddrs run.
        break;
    }
    freeifaddrs(list);
    return result;
#endif
}

Reachability DesktopNetwork::Probe() {
    // Without an engine there are no frames to count, and -1 forces a fresh reading on each call.
    const long long frame = Engine::Exists() ? Engine::Get().clock().frameCount() : -1;
    // With refreshFrames 30, a reading at frame 100 serves up to frame 129 and frame 130 reads
    // again. A count below the stored one also forces a reading, since the negative difference
    // would otherwise keep the old answer.
    const bool stale =
        !probed_ || refreshFrames <= 0 || frame < 0 || frame - probedFrame_ >= refreshFrames || frame < probedFrame_;
    if (stale) {
        cached_ = ReadInterfaces();
        probedFrame_ = frame;
        probed_ = true;
    }
    return cached_;
}

}  // namespace vel::platform
