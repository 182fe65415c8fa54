// The addresses rows load their icons from: whole (never cut as a drawn text is), and none at
// all beyond maximumAddressLength, neither from a field nor from the photo rule.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "cvl_settings.h"
#include "platform/ui/RowRenderer.h"
#include "views/FakeRecord.h"
#include "views/cameraRows.h"
#include "views/classifiedRows.h"
#include "views/eventRows.h"
#include "views/getPhotoURL.h"
#include "views/roadRows.h"
#include "views/rows.h"

namespace {

using cvl::Value;
using cvl::test::FakeRecord;
using cvl::ui::maximumAddressLength;

const std::string folder = cvl::settings::imageFolderUrl();

// An http address of exactly `length` bytes in the image folder.
std::string addressOfLength(std::size_t length) {
    // The 4 is the size of .png. The length must be at least folder.size() + 4, as the unsigned
    // subtraction would otherwise wrap to a huge count.
    return folder + std::string(length - folder.size() - 4, 'p') + ".png";
}

TEST(RowIconAddresses, AFieldIconIsLoadedWholeUpToTheBoundAndNotAtAllBeyondIt) {
    struct Row {
        const char* name;
        std::unique_ptr<cvl::ui::RowRenderer> renderer;
        const char* field;
    };
    Row rows[] = {{"resortcamsRow", std::make_unique<resortcamsRow>(), "thumb_url"},
                  {"listTrailMapsRow", std::make_unique<listTrailMapsRow>(), "mapTumb"},
                  {"highwaylistRow", std::make_unique<highwaylistRow>(), "thumb"}};
    // An address cut at 256 would pass the first two lengths and fail from 257 on; the last length
    // is the longest still allowed.
    const std::size_t whole[] = {100, 256, 257, 400, maximumAddressLength};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const std::size_t length : whole) {
            SCOPED_TRACE(length);
            const std::string address = addressOfLength(length);
            const auto record = FakeRecord::make({{row.field, Value(address)}});
            const QUrl icon = row.renderer->icon(record.get());
            EXPECT_EQ(icon.toString().toStdString(), address);
            // Comparing text and QUrl shows both that no byte was lost and that the address was
            // parsed as QUrl does by default.
            EXPECT_EQ(icon, QUrl(QString::fromStdString(address)));
        }
        // One byte over, and 8 << 20 = 8388608 bytes: a too long address gives an empty one, not
        // its first part.
        for (const std::size_t length : {maximumAddressLength + 1, std::size_t(8 << 20)}) {
            SCOPED_TRACE(length);
            const auto record = FakeRecord::make({{row.field, Value(addressOfLength(length))}});
            EXPECT_TRUE(row.renderer->icon(record.get()).isEmpty());
        }
    }
}

// A fixed list's icon field names the app's own pictures by a relative path; a site's (the
// camera rows') names none. Any other address in either is the site's: only over the web.
TEST(RowIconAddresses, OnlyTheAppsOwnListsNameItsPicturesAndSiteFieldsLoadOnlyOverTheWeb) {
    struct Row {
        const char* name;
        std::unique_ptr<cvl::ui::RowRenderer> renderer;
        const char* field;
        // True where a relative path in the field names one of the app's own pictures.
        bool assets;
    };
    Row rows[] = {{"resortcamsRow", std::make_unique<resortcamsRow>(), "thumb_url", false},
                  {"listTrailMapsRow", std::make_unique<listTrailMapsRow>(), "mapTumb", true},
                  {"highwaylistRow", std::make_unique<highwaylistRow>(), "thumb", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto asset = FakeRecord::make({{row.field, Value("assets/highways/highway-34.png")}});
        // The fixed lists put qrc:/src/ in front of the relative path; the camera row, whose field
        // comes from the site, gives no address for the same text.
        EXPECT_EQ(row.renderer->icon(asset.get()),
                  row.assets ? QUrl("qrc:/src/assets/highways/highway-34.png") : QUrl());
        // The scheme is recognised in either case; QUrl lower-cases it, so the expected address
        // does too.
        for (const char* address : {"https://lake.test/a.png", "HTTP://lake.test/a.png"}) {
            SCOPED_TRACE(address);
            const auto record = FakeRecord::make({{row.field, Value(address)}});
            EXPECT_EQ(row.renderer->icon(record.get()), QUrl(address));
        }
        // Refused for the fixed lists as well, even the full qrc address of a picture they may
        // name by its relative path. The list also holds near misses: a leading space is not
        // trimmed away, and http:/a.png has one slash and so no host.
        for (const char* address : {"file:///etc/passwd", "FILE:///etc/passwd", "data:image/png;base64,iVBORw0KGgo=",
                                    "qrc:/src/assets/highways/highway-34.png", "image://rowphoto/http%3A%2F%2Fx%2Fa.png",
                                    " http://lake.test/a.png", "ftp://lake.test/a.png", "http:/a.png"}) {
            SCOPED_TRACE(address);
            const auto record = FakeRecord::make({{row.field, Value(address)}});
            EXPECT_TRUE(row.renderer->icon(record.get()).isEmpty());
        }
    }
}

// A record whose photo address (image folder + prefix + "photo_7.png") is `length` bytes.
std::shared_ptr<FakeRecord> photoOfLength(std::size_t length) {
    const std::size_t rest = folder.size() + std::string_view("photo_7.png").size();
    // The rule joins prefix, photo_, thumb_id, a dot and type after the folder, so the run of p
    // makes up the difference. The length must be at least rest, or the subtraction wraps.
    return FakeRecord::make({{"prefix", Value(std::string(length - rest, 'p'))},
                             {"thumb_id", Value(7)},
                             {"type", Value("png")}});
}

TEST(RowIconAddresses, ThePhotoRuleMakesNoAddressBeyondTheBound) {
    const auto atBound = photoOfLength(maximumAddressLength);
    const std::string address = cvl::views::getPhotoURL(*atBound);
    EXPECT_EQ(address.size(), maximumAddressLength);
    // Both ends are checked, so neither the folder nor the file name has been shortened to fit.
    EXPECT_TRUE(address.starts_with(folder + "ppp"));
    EXPECT_TRUE(address.ends_with("pphoto_7.png"));

    // Prefix and type can each overrun the bound alone, so each gets a record with 8388608 bytes
    // in that one field.
    const auto hugeType = FakeRecord::make({{"prefix", Value("1_")}, {"thumb_id", Value(7)},
                                            {"type", Value(std::string(8 << 20, 'g'))}});
    const auto hugePrefix = FakeRecord::make({{"prefix", Value(std::string(8 << 20, 'p'))},
                                              {"thumb_id", Value(7)}, {"type", Value("png")}});
    for (const auto& over : {photoOfLength(maximumAddressLength + 1), hugePrefix, hugeType})
        EXPECT_EQ(cvl::views::getPhotoURL(*over), "");

    // Every row whose icon comes from the photo rule: the whole address, or no icon.
    struct Row {
        const char* name;
        std::unique_ptr<cvl::ui::RowRenderer> renderer;
    };
    Row rows[] = {{"listingResultsRow", std::make_unique<listingResultsRow>()},
                  {"listingCategoriesSponsorRow", std::make_unique<listingCategoriesSponsorRow>()},
                  {"livecamsSponsorRow", std::make_unique<livecamsSponsorRow>()},
                  {"EventsRow", std::make_unique<EventsRow>()},
                  {"dealsListRow", std::make_unique<dealsListRow>()},
                  {"classifiedListingsRow", std::make_unique<classifiedListingsRow>()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One record serves all six rows, as they build the same address from its prefix, thumb_id
        // and type.
        EXPECT_EQ(row.renderer->icon(atBound.get()).toString().toStdString(), address);
        // The temporary record lives to the end of the whole expression, so the raw pointer stays
        // valid during icon.
        EXPECT_TRUE(row.renderer->icon(photoOfLength(maximumAddressLength + 1).get()).isEmpty());
        EXPECT_TRUE(row.renderer->icon(hugePrefix.get()).isEmpty());
        EXPECT_TRUE(row.renderer->icon(hugeType.get()).isEmpty());
    }
    // The events screen's sponsored photo takes nothing of the record but its thumb_id.
    EXPECT_EQ(EventsSponsorRow().icon(hugePrefix.get()).toString().toStdString(), folder + "sitemgr_photo_7.jpg");
}

TEST(RowIconAddresses, AnIconFunctionsAddressIsBoundedToo) {
    cvl::ui::RowRenderer row;
    std::string address;
    // Captures address by reference, so each assignment below changes what the next icon call
    // returns without setting the function again.
    row.iconFunction = [&](const cvl::ValueObject&) { return address; };
    // An empty record: the address can then come only from the function.
    const auto record = FakeRecord::make({});
    address = addressOfLength(maximumAddressLength);
    EXPECT_EQ(row.icon(record.get()).toString().toStdString(), address);
    address = addressOfLength(maximumAddressLength + 1);
    EXPECT_TRUE(row.icon(record.get()).isEmpty());
    // The free function applies the same bound when called without a row.
    EXPECT_TRUE(cvl::ui::addressUrl(address).isEmpty());
    address = "file:///etc/passwd";  // an icon function's address is the site's too
    EXPECT_TRUE(row.icon(record.get()).isEmpty());
}

}  // namespace
