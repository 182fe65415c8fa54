#pragma once
// Screens in an offscreen stage beside a hostile loopback site, one for the whole suite: a
// suite's SetUpTestSuite calls this one's and then serves its answers.
#include "support/app/devSiteScreenTest.h"
#include "support/app/hostileSite.h"

namespace cvl::test {

class HostileStageTest : public StageScreenTest {
protected:
    static void SetUpTestSuite() {
        StageScreenTest::SetUpTestSuite();
        hostile = new HostileSite;
        ASSERT_NE(hostile->listen(), 0);
    }
    static void TearDownTestSuite() {
        delete hostile;
        hostile = nullptr;
        StageScreenTest::TearDownTestSuite();
    }

    static inline HostileSite* hostile = nullptr;
};

}  // namespace cvl::test
