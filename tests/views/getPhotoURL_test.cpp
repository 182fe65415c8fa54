/*
 * Runs two photo URL builders over a table of records and compares each result with the image
 * folder plus an expected tail. The folder comes from the same settings call for every case, so
 * the table can't notice a wrong folder; a separate test pins how it begins and ends.
 */
#include <gtest/gtest.h>

#include "cvl_settings.h"
#include "views/FakeRecord.h"
#include "views/getPhotoURL.h"

namespace {

using cvl::Null;
using cvl::Value;
using cvl::test::FakeRecord;

struct PhotoCase {
    const char* name;
    Value prefix;
    Value thumbId;
    Value type;
    const char* photoFile;   // after the image folder, shared rule
    const char* eventsFile;  // after the image folder, events form
    // Found by argument-dependent lookup, so gtest reports a failing case by its name.
    friend void PrintTo(const PhotoCase& c, std::ostream* os) { *os << c.name; }
};

class PhotoUrl : public testing::TestWithParam<PhotoCase> {};

TEST_P(PhotoUrl, JoinsThePiecesAfterTheImageFolder) {
    const PhotoCase& c = GetParam();
    const auto record = FakeRecord::make({{"prefix", c.prefix}, {"thumb_id", c.thumbId}, {"type", c.type}});
    const std::string folder = cvl::settings::imageFolderUrl();
    EXPECT_EQ(cvl::views::getPhotoURL(*record), folder + c.photoFile);
    EXPECT_EQ(cvl::views::eventsSponsorPhotoURL(*record), folder + c.eventsFile);
}

// A null prefix or type is joined as the text "null", while an empty one adds nothing: "", -5 and
// "" give "photo_-5." with the dot kept. The events form varies only with the id.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhotoUrl,
    testing::Values(
        PhotoCase{"AllSet", Value("1_"), Value(42), Value("jpg"), "1_photo_42.jpg", "sitemgr_photo_42.jpg"},
        PhotoCase{"AbsentPrefix", Value(Null{}), Value(42), Value("png"), "nullphoto_42.png", "sitemgr_photo_42.jpg"},
        PhotoCase{"AbsentType", Value("2_"), Value(7), Value(Null{}), "2_photo_7.null", "sitemgr_photo_7.jpg"},
        PhotoCase{"UnsetThumb", Value("1_"), Value(0), Value("gif"), "1_photo_0.gif", "sitemgr_photo_0.jpg"},
        PhotoCase{"NegativeThumb", Value(""), Value(-5), Value(""), "photo_-5.", "sitemgr_photo_-5.jpg"},
        PhotoCase{"NothingEncoded", Value("a b/?#"), Value(1), Value("j p"), "a b/?#photo_1.j p", "sitemgr_photo_1.jpg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhotoUrl, ImageFolderEndsInTheSitesImageFiles) {
    const std::string folder = cvl::settings::imageFolderUrl();
    // With position 0, rfind can match only at the start.
    EXPECT_EQ(folder.rfind("http://", 0), 0u);
    EXPECT_TRUE(folder.ends_with("/custom/domain_1/image_files/")) << folder;
}

}  // namespace
