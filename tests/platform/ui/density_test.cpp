/*
 * Checks how a screen's dpi falls into a density bucket and how a bucket becomes a scale against
 * the application's dpi.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Density.h"

namespace {

TEST(Density, ScreenDpiFallsIntoItsBucket) {
    // The values sit on both sides of each step: 199.9 still gives 160, 200 gives 240.
    const struct {
        double dpi;
        int bucket;
    } cases[] = {
        {0, 160},   {NAN, 160}, {96, 160},  {199.9, 160}, {200, 240}, {279, 240}, {280, 320},
        {399, 320}, {400, 480}, {559, 480}, {560, 640},   {900, 640},
    };
    for (const auto& c : cases) EXPECT_EQ(cvl::ui::runtimeDpiBucket(c.dpi), c.bucket) << c.dpi;
}

TEST(Density, ScaleIsTheBucketOverTheApplicationDpi) {
    EXPECT_DOUBLE_EQ(cvl::ui::densityScale(160, 160), 1.0);
    EXPECT_DOUBLE_EQ(cvl::ui::densityScale(240, 160), 1.5);
    EXPECT_DOUBLE_EQ(cvl::ui::densityScale(320, 160), 2.0);
    // An application dpi of 0 gives the neutral scale, not a division by zero.
    EXPECT_DOUBLE_EQ(cvl::ui::densityScale(320, 0), 1.0);
}

}  // namespace
