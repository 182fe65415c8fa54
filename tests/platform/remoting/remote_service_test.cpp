#include <gtest/gtest.h>

#include "platform/remoting/RemoteService.h"

using namespace cvl;

namespace {

// A service built the way the generated services are: the base configures the client, the
// public class finishes construction. Its hook records what it found when it ran.
class _Super_Probe : public RemoteService {
protected:
    _Super_Probe() {
        setGatewayClient(std::make_unique<GatewayClient>());
        gatewayClient().setSource("Probe");
        gatewayClient().setEndpoint("http://dev/gateway.php");
    }
    void preInitializeService() override { setDestination("Probe"); }
};

class Probe : public _Super_Probe {
public:
    Probe() { completeConstruction(); }
    void finishAgain() { completeConstruction(); }

    int hookRuns = 0;
    std::string endpointSeen;
    bool initializedSeen = true;

protected:
    void preInitializeService() override {
        ++hookRuns;
        endpointSeen = gatewayClient().endpoint();
        initializedSeen = initialized();
        _Super_Probe::preInitializeService();
        gatewayClient().setEndpoint("http://production/gateway.php");
    }
};

}  // namespace

TEST(RemoteService, ThePublicHookRunsOnceBetweenTheEndpointAndTheClosingStep) {
    Probe p;
    EXPECT_EQ(p.hookRuns, 1);
    EXPECT_EQ(p.endpointSeen, "http://dev/gateway.php");
    EXPECT_FALSE(p.initializedSeen);
    EXPECT_TRUE(p.initialized());
    EXPECT_EQ(p.destination(), "Probe");
    EXPECT_EQ(p.gatewayClient().endpoint(), "http://production/gateway.php");
    p.finishAgain();
    EXPECT_EQ(p.hookRuns, 1);
}
