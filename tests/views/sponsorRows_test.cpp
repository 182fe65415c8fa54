/*
 * Checks what the row renderers return for a record, with no stage, network or drawing involved. A
 * table pairs each sponsored row type with the badge and photo file it must give, and one
 * parameterised test puts them all through the same record. Plain tests then cover missing fields
 * and the directory's category and listing rows. The records are FakeRecords filled by property
 * name, and the expected photo addresses are built on the configured image folder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "cvl_settings.h"
#include "views/FakeRecord.h"
#include "views/rows.h"

namespace {

using cvl::Null;
using cvl::Value;
using cvl::test::FakeRecord;

const std::string folder = cvl::settings::imageFolderUrl();

// The last three fields make up the photo's name: "3_", then "photo_42", then ".png". The phone is
// filled in so that a row showing it in place of the fixed message would be caught.
std::shared_ptr<FakeRecord> sponsored() {
    return FakeRecord::make({{"title", Value("Lakeside Marina")},
                             {"phone", Value("555 0100")},
                             {"prefix", Value("3_")},
                             {"thumb_id", Value(42)},
                             {"type", Value("png")}});
}

// The row is held as a factory, so each test creates its own instead of sharing one built with the
// table.
struct SponsorRowCase {
    const char* name;
    std::function<std::unique_ptr<SponsorRow>()> make;
    const char* decorator;
    const char* photoFile;
    friend void PrintTo(const SponsorRowCase& c, std::ostream* os) { *os << c.name; }
};

// Row must derive from SponsorRow, since the pointer made here is converted to one of that type.
template <class Row>
std::function<std::unique_ptr<SponsorRow>()> maker() {
    return [] { return std::make_unique<Row>(); };
}

class SponsorRows : public testing::TestWithParam<SponsorRowCase> {};

TEST_P(SponsorRows, ShowTitleSponsorPhotoAndBadge) {
    const SponsorRowCase& c = GetParam();
    const auto row = c.make();
    // Kept in a variable because the calls below take a raw pointer or a reference, and the record
    // has to outlive them.
    const auto record = sponsored();

    EXPECT_EQ(row->decorator, c.decorator);
    EXPECT_EQ(row->decoratorUrl().toString().toStdString(), std::string("qrc:/src/") + c.decorator);
    EXPECT_EQ(row->label(record.get()), "Lakeside Marina");
    EXPECT_EQ(row->iconHeight, 45);
    EXPECT_EQ(row->getPhotoURL(*record), folder + c.photoFile);
    // icon must agree with getPhotoURL, so the address that is drawn is the one the photo rule
    // gives.
    EXPECT_EQ(row->icon(record.get()).toString().toStdString(), folder + c.photoFile);
    EXPECT_EQ(row->myMessage(*record), "Sponsor");
    EXPECT_EQ(row->message(record.get()), "Sponsor");
    EXPECT_TRUE(row->messageStyleName.empty());
    EXPECT_TRUE(row->alternatingItemColors.empty());
    // No colour of its own: the row draws as an ordinary one, not in an invalid (black) colour.
    EXPECT_TRUE(row->rowColor(0).isValid());
    // A default QColor is invalid and its components read as black, so the row needs a valid
    // colour with zero alpha. Rows 0 and 1 must agree because there are no alternating colours.
    EXPECT_EQ(row->rowColor(0).alpha(), 0);
    EXPECT_EQ(row->rowColor(1), row->rowColor(0));
}

// Two things differ between the hosts. Events ignores the record's prefix and type, so it gives
// sitemgr_photo_42.jpg where the others give 3_photo_42.png, and the viewMap and highwayconditions
// badges are .jpg files.
INSTANTIATE_TEST_SUITE_P(
    EightHosts, SponsorRows,
    testing::Values(
        SponsorRowCase{"listingCategories", maker<listingCategoriesSponsorRow>(), "assets/icon_sponsor.png", "3_photo_42.png"},
        SponsorRowCase{"listSubCategories", maker<listSubCategoriesSponsorRow>(), "assets/icon_sponsor.png", "3_photo_42.png"},
        SponsorRowCase{"Events", maker<EventsSponsorRow>(), "assets/icon_sponsor.png", "sitemgr_photo_42.jpg"},
        SponsorRowCase{"ClassifiedTopCategory", maker<ClassifiedTopCategorySponsorRow>(), "assets/icon_sponsor.png", "3_photo_42.png"},
        SponsorRowCase{"classifiedCategorys", maker<classifiedCategorysSponsorRow>(), "assets/icon_sponsor.png", "3_photo_42.png"},
        SponsorRowCase{"viewMap", maker<viewMapSponsorRow>(), "assets/icon_sponsor.jpg", "3_photo_42.png"},
        SponsorRowCase{"highwayconditions", maker<highwayconditionsSponsorRow>(), "assets/icon_sponsor.jpg", "3_photo_42.png"},
        SponsorRowCase{"livecams", maker<livecamsSponsorRow>(), "assets/icon_sponsor.png", "3_photo_42.png"}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameterised tests run under EightHosts/SponsorRows, so this plain suite of the same name
// doesn't clash with them.
TEST(SponsorRows, MessageIsSponsorWhateverTheRecord) {
    livecamsSponsorRow row;
    EXPECT_EQ(row.myMessage(*FakeRecord::make({})), "Sponsor");
    // The temporary record lives until the end of the full expression, which covers the call that
    // uses its pointer.
    EXPECT_EQ(row.message(FakeRecord::make({{"title", Value(Null{})}}).get()), "Sponsor");
}

TEST(DirectoryRows, CategoryRowsShowTitle1AndTheArrow) {
    // title holds a different text from title1, so a row that read the wrong property would show
    // "x".
    const auto category = FakeRecord::make({{"id", Value(3)}, {"title1", Value("Dining")}, {"title", Value("x")}});
    listingCategoriesRow categories;
    listSubCategoriesRow subCategories;
    // The casts give both pointers one type, without which the braced list couldn't be deduced for
    // the loop.
    for (const cvl::ui::RowRenderer* row : {static_cast<cvl::ui::RowRenderer*>(&categories),
                                            static_cast<cvl::ui::RowRenderer*>(&subCategories)}) {
        EXPECT_EQ(row->label(category.get()), "Dining");
        EXPECT_FALSE(row->hasIcon());
        EXPECT_FALSE(row->hasMessage());
        EXPECT_EQ(row->decoratorUrl().toString(), "qrc:/src/assets/icons/rightarrow.gif");
    }
}

TEST(DirectoryRows, ListingRowShowsPhotoTitleAndPhone) {
    listingResultsRow row;
    const auto listing = FakeRecord::make({{"title", Value("Pine Cabins")},
                                           {"phone", Value("555 0199")},
                                           {"prefix", Value(Null{})},
                                           {"thumb_id", Value(9)},
                                           {"type", Value("jpg")}});
    EXPECT_EQ(row.label(listing.get()), "Pine Cabins");
    EXPECT_EQ(row.message(listing.get()), "555 0199");
    EXPECT_EQ(row.messageStyleName, "messageStyle");
    // A null prefix is joined as the word "null", so the photo is nullphoto_9.jpg. This differs
    // from the title and phone below, where null becomes an empty text.
    EXPECT_EQ(row.icon(listing.get()).toString().toStdString(), folder + "nullphoto_9.jpg");
    EXPECT_EQ(row.iconHeight, 50);
    EXPECT_EQ(row.decoratorUrl().toString(), "qrc:/src/assets/icons/rightarrow.gif");

    // Absent title and phone show as empty lines, not as "null".
    const auto bare = FakeRecord::make({{"title", Value(Null{})}, {"phone", Value(Null{})}});
    EXPECT_EQ(row.label(bare.get()), "");
    EXPECT_EQ(row.message(bare.get()), "");
}

}  // namespace
