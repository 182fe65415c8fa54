#pragma once
// Screens in an offscreen stage beside a hostile loopback site, one for the whole suite: a
// suite's SetUpTestSuite calls this one's and then serves its answers.
#include <vector>

#include "platform/ui/Picture.h"
#include "support/app/devSiteScreenTest.h"
#include "support/app/hostileSite.h"

namespace cvl::test {

// The screens that show a picture from the site: a listing's detail picture and a camera's
// pan-and-zoom picture, each with the largest size it keeps.
struct PictureScreen {
    const char* screen;
    RecordPtr record;
    const char* pictureName;
    QSize maximum;
};
inline std::vector<PictureScreen> pictureScreens(RecordPtr listing, RecordPtr camera) {
    return {{"listingDisplay", std::move(listing), "imgBox", ui::Picture::screenMaximumSize()},
            {"livecams", std::move(camera), "camUrl", ui::Picture::zoomMaximumSize()}};
}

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
