#pragma once
// Whether the device can currently reach a network, read from its network interfaces.
#include <string>
#include <vector>

namespace eng {

enum class Reachability { NotReachable, ViaLocalArea, ViaCarrier };

// What the reachability test looks at for one address of one interface.
struct NetworkInterfaceInfo {
    std::string name;
    bool up = false;       // switched on by the system
    bool running = false;  // has a link (cable, radio association)
    bool loopback = false;
    enum class Family { Other, IPv4, IPv6 } family = Family::Other;
    bool linkLocal = false;  // 169.254.0.0/16 or fe80::/10: made up by the host, reaches no router
};

// An interface that is up, has a link and a routable IPv4 or IPv6 address counts; loopback
// never does. Mobile-data interfaces (by their usual names: rmnet, ccmni, pdp_ip, wwan) give
// ViaCarrier when nothing else is connected; any other interface gives ViaLocalArea.
Reachability ClassifyInterfaces(const std::vector<NetworkInterfaceInfo>& interfaces);

// The interfaces of this machine now (one entry per address); empty when they cannot be read.
std::vector<NetworkInterfaceInfo> ListNetworkInterfaces();

// ClassifyInterfaces(ListNetworkInterfaces()): a system call and a short walk. The answer is kept
// for half a second, so a caller asking every frame makes at most two system calls a second.
Reachability QueryReachability();

}  // namespace eng
