/*
 * Checks how a list of network interfaces is turned into one reachability answer. The first test
 * feeds made-up lists to the classifier, so its results don't depend on the machine; the second
 * asks the real system and checks only what holds on a host with a loopback.
 */
#include "engine/services/Reachability.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::NetworkInterfaceInfo;
using eng::Reachability;
using Family = NetworkInterfaceInfo::Family;

// The defaults describe a usable interface, so a case spells out only what is wrong with it.
NetworkInterfaceInfo Iface(const char* name, Family family, bool up = true, bool running = true, bool loopback = false,
                           bool linkLocal = false) {
    NetworkInterfaceInfo i;
    i.name = name;
    i.family = family;
    i.up = up;
    i.running = running;
    i.loopback = loopback;
    i.linkLocal = linkLocal;
    return i;
}

TEST(ReachabilityTest, InterfacesDecideTheAnswer) {
    const NetworkInterfaceInfo lo4 = Iface("lo", Family::IPv4, true, true, true);
    const NetworkInterfaceInfo lo6 = Iface("lo", Family::IPv6, true, true, true);
    struct Case {
        const char* what;
        std::vector<NetworkInterfaceInfo> interfaces;
        Reachability expected;
    };
    // An interface counts only if it is up, running, not loopback, not link-local and has an IPv4
    // or IPv6 address. The name then splits carrier from local area: rmnet_data0 and wlan0 differ
    // in nothing else here. When both kinds are usable, local area wins, even with the carrier
    // listed first.
    const Case cases[] = {
        {"nothing", {}, Reachability::NotReachable},
        {"loopback only", {lo4, lo6}, Reachability::NotReachable},
        {"wifi", {lo4, Iface("wlan0", Family::IPv4)}, Reachability::ViaLocalArea},
        {"wired, IPv6 only", {lo6, Iface("eth0", Family::IPv6)}, Reachability::ViaLocalArea},
        {"switched off", {lo4, Iface("wlan0", Family::IPv4, false, false)}, Reachability::NotReachable},
        {"cable pulled", {lo4, Iface("eth0", Family::IPv4, true, false)}, Reachability::NotReachable},
        {"self-assigned addresses only",
         {Iface("eth0", Family::IPv6, true, true, false, true), Iface("eth0", Family::IPv4, true, true, false, true)},
         Reachability::NotReachable},
        {"link without an address", {Iface("eth0", Family::Other)}, Reachability::NotReachable},
        {"mobile data", {lo4, Iface("rmnet_data0", Family::IPv4)}, Reachability::ViaCarrier},
        {"mobile data and wifi",
         {Iface("rmnet0", Family::IPv4), Iface("wlan0", Family::IPv6)},
         Reachability::ViaLocalArea},
        {"mobile data switched off, wifi on",
         {Iface("pdp_ip0", Family::IPv4, false, false), Iface("en0", Family::IPv4)},
         Reachability::ViaLocalArea},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::ClassifyInterfaces(c.interfaces), c.expected) << c.what;
}

TEST(ReachabilityTest, ThisMachineListsItsLoopback) {
    const std::vector<NetworkInterfaceInfo> list = eng::ListNetworkInterfaces();
    bool loopback = false;
    // The loopback has to be listed with an IP address; an entry of another family does not count.
    for (const NetworkInterfaceInfo& i : list) loopback |= i.loopback && i.family != Family::Other;
    EXPECT_TRUE(loopback);
    const Reachability now = eng::QueryReachability();
    // The answer depends on the host's connections, so each of the three values passes.
    EXPECT_TRUE(now == Reachability::NotReachable || now == Reachability::ViaLocalArea ||
                now == Reachability::ViaCarrier);
}

}  // namespace
