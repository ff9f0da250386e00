/*
 * Turns the system's interface list into one of three answers. QueryReachability has
 * ListNetworkInterfaces copy the entries into plain records, which ClassifyInterfaces then judges
 * without touching the system. Nothing is sent over the network, so an answer tells of a link and
 * an address, not of a host that replies.
 */
#include "engine/services/Reachability.h"

#include <chrono>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace eng {

namespace {

// With start position 0, rfind matches only at the front: "rmnet_data0" counts, "xrmnet" does not.
bool IsCarrierName(const std::string& name) {
    for (const char* prefix : {"rmnet", "ccmni", "pdp_ip", "wwan"}) {
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

}  // namespace

Reachability ClassifyInterfaces(const std::vector<NetworkInterfaceInfo>& interfaces) {
    bool carrier = false;
    for (const NetworkInterfaceInfo& i : interfaces) {
        if (!i.up || !i.running || i.loopback || i.linkLocal) continue;
        if (i.family != NetworkInterfaceInfo::Family::IPv4 && i.family != NetworkInterfaceInfo::Family::IPv6) continue;
        // One usable interface outside the carrier names settles the answer, wherever it stands in
        // the list; a carrier has to wait for the end of the loop.
        if (!IsCarrierName(i.name)) return Reachability::ViaLocalArea;
        carrier = true;
    }
    return carrier ? Reachability::ViaCarrier : Reachability::NotReachable;
}

std::vector<NetworkInterfaceInfo> ListNetworkInterfaces() {
    std::vector<NetworkInterfaceInfo> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        NetworkInterfaceInfo info;
        info.name = a->ifa_name ? a->ifa_name : "";
        info.up = (a->ifa_flags & IFF_UP) != 0;
        info.running = (a->ifa_flags & IFF_RUNNING) != 0;
        info.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        if (a->ifa_addr && a->ifa_addr->sa_family == AF_INET) {
            info.family = NetworkInterfaceInfo::Family::IPv4;
            in_addr addr;
            std::memcpy(&addr, &reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr, sizeof addr);
            const uint32_t host = ntohl(addr.s_addr);
            info.linkLocal = (host >> 16) == 0xA9FE;  // 169.254.x.x
        } else if (a->ifa_addr && a->ifa_addr->sa_family == AF_INET6) {
            info.family = NetworkInterfaceInfo::Family::IPv6;
            in6_addr addr;
            std::memcpy(&addr, &reinterpret_cast<const sockaddr_in6*>(a->ifa_addr)->sin6_addr, sizeof addr);
            // Ten bits are fixed, so the second byte may run from 0x80 to 0xbf: 0xbf & 0xc0 is
            // 0x80, while 0xc0 fails.
            info.linkLocal = addr.s6_addr[0] == 0xfe && (addr.s6_addr[1] & 0xc0) == 0x80;
        }
        out.push_back(std::move(info));
    }
    freeifaddrs(list);
    return out;
}

Reachability QueryReachability() {
    // Like a phone's own reachability state, the answer is refreshed at most twice a second:
    // listing the interfaces is a system call, and callers ask every frame.
    using Clock = std::chrono::steady_clock;
    thread_local Clock::time_point last{};
    thread_local Reachability cached = Reachability::NotReachable;
    // Forces the first listing even if the clock is still within 500 ms of its epoch, where `last`
    // starts. Each thread has its own three values, so no lock is needed.
    thread_local bool known = false;
    Clock::time_point now = Clock::now();
    if (!known || now - last >= std::chrono::milliseconds(500)) {
        cached = ClassifyInterfaces(ListNetworkInterfaces());
        last = now;
        known = true;
    }
    return cached;
}

}  // namespace eng
