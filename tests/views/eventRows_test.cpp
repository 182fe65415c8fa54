// The rows of the events and deals lists and their date and value texts.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "cvl_settings.h"
#include "valueObjects/CustomDatatype.h"
#include "valueObjects/Event.h"
#include "views/eventRows.h"

namespace {

using cvl::views::dateText;
using cvl::views::dealValueText;

const double NaN = std::numeric_limits<double>::quiet_NaN();
const std::string folder = cvl::settings::imageFolderUrl();

// Builds the date as milliseconds since 1970 in universal time, whatever zone the process is in:
// utc(2024, 7, 5, 1, 0) holds 1720141200000. The default hour is noon, well away from either
// midnight.
cvl::DatePtr utc(int y, int m, int d, int h = 12, int min = 0) {
    const QDateTime t(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
    return std::make_shared<cvl::Date>(cvl::Date{double(t.toMSecsSinceEpoch())});
}

// Sets the process's zone for one test and puts the old one back.
class LocalZone {
public:
    // The old value is copied into a string before setenv, since the pointer from getenv may not
    // survive the change. tzset then makes the C library take up the new zone.
    explicit LocalZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~LocalZone() {
        // A variable that wasn't set before is removed again rather than set to an empty text,
        // which would be a different state.
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Empty means TZ didn't exist, as opposed to existing with an empty value.
    std::optional<std::string> old_;
};

TEST(EventDateText, IsWeekdayMonthAndDayInLocalTimeWithATrailingBlank) {
    struct Case {
        const char* zone;
        cvl::DatePtr date;
        const char* text;
    };
    // POSIX zone texts count hours west of Greenwich, so the signs look reversed: MST7 is seven
    // hours behind and NZST-12 twelve ahead. There 13:00 on the 4th becomes 01:00 on the 5th.
    const Case cases[] = {
        {"UTC0", utc(2024, 7, 4), "Thu Jul 4 "},
        {"UTC0", utc(2023, 4, 12), "Wed Apr 12 "},
        {"UTC0", utc(2027, 1, 1, 0, 0), "Fri Jan 1 "},
        {"UTC0", utc(2025, 12, 31, 23, 59), "Wed Dec 31 "},
        // 01:00 universal time on Friday the 5th is still Thursday evening seven hours behind.
        {"MST7", utc(2024, 7, 5, 1, 0), "Thu Jul 4 "},
        {"UTC0", utc(2024, 7, 5, 1, 0), "Fri Jul 5 "},
        // Ahead of universal time the day turns over early.
        {"NZST-12", utc(2024, 7, 4, 13, 0), "Fri Jul 5 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.text);
        // Lives for one pass of the loop, so the old zone is back before the next case sets its
        // own.
        LocalZone zone(c.zone);
        EXPECT_EQ(dateText(c.date), c.text);
    }
}

// A null pointer and a date holding NaN are both treated as no date. No zone is set here because
// the result doesn't depend on one.
TEST(EventDateText, IsEmptyWithoutADate) {
    EXPECT_EQ(dateText(nullptr), "");
    EXPECT_EQ(dateText(std::make_shared<cvl::Date>(cvl::Date{NaN})), "");
}

TEST(DealValueText, PercentageOnlyForTheExactTypeElseAMoneyValue) {
    struct Case {
        std::optional<std::string> type;
        double value;
        const char* text;
    };
    // The type is compared exactly: a capital letter, a shortened word or a leading blank all fall
    // through to the money text, as does a missing type. 0.1 + 0.2 shows that the number is
    // written with all the digits it needs, not rounded to cents.
    const Case cases[] = {
        {"percentage", 20, "20 % Discount "},
        {"percentage", 33.5, "33.5 % Discount "},
        {"percentage", 0, "0 % Discount "},
        {"Percentage", 10, "$ 10 Value"},
        {"percent", 10, "$ 10 Value"},
        {" percentage", 10, "$ 10 Value"},
        {std::nullopt, 12.5, "$ 12.5 Value"},
        {"dollar", 0, "$ 0 Value"},
        {"dollar", 7.25, "$ 7.25 Value"},
        {"dollar", 1500, "$ 1500 Value"},
        {"dollar", 0.1 + 0.2, "$ 0.30000000000000004 Value"},
        // Never set: no text rather than "NaN".
        {"percentage", NaN, ""},
        {"dollar", NaN, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dealValueText(c.type, c.value), c.text);
    }
}

TEST(EventsRow, ShowsTitlePhotoStartDateArrowAndAlternatingGreys) {
    // The start date below is 21:00 universal time, which is already 5 July in zones three or more
    // hours ahead, so the expected text needs a fixed zone.
    LocalZone zone("UTC0");
    EventsRow row;
    auto event = std::make_shared<cvl::Event>();
    event->title(std::optional<std::string>("Fourth of July Fireworks"));
    event->prefix(std::optional<std::string>("1_"));
    event->thumb_id(301);
    event->type(std::optional<std::string>("jpg"));
    event->start_date(utc(2024, 7, 4, 21, 0));
    // Set to another day so that a row showing the end date instead of the start would fail.
    event->end_date(utc(2024, 7, 9));

    EXPECT_EQ(row.label(event.get()), "Fourth of July Fireworks");
    EXPECT_EQ(row.icon(event.get()).toString().toStdString(), folder + "1_photo_301.jpg");
    EXPECT_EQ(row.iconHeight, 45);
    EXPECT_EQ(row.message(event.get()), "Thu Jul 4 ");
    EXPECT_EQ(row.messageStyleName, "messageStyle");
    EXPECT_EQ(row.decoratorUrl().toString(), "qrc:/src/assets/icons/rightarrow.gif");
    const QColor colors[] = {QColor(0xEE, 0xEE, 0xEE), QColor(0xDF, 0xDF, 0xDF), QColor(0xEE, 0xEE, 0xEE),
                             QColor(0xDF, 0xDF, 0xDF)};
    // Four rows rather than two, to show that the pair of greys repeats.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(row.rowColor(i), colors[i]) << i;

    // An event without a start date still shows, with an empty message line.
    auto undated = std::make_shared<cvl::Event>();
    undated->title(std::optional<std::string>("Loon Count"));
    EXPECT_EQ(row.label(undated.get()), "Loon Count");
    EXPECT_EQ(row.message(undated.get()), "");
}

TEST(DealsListRow, ShowsNamePhotoValueAndArrowWithoutColoursOfItsOwn) {
    dealsListRow row;
    auto deal = std::make_shared<cvl::CustomDatatype>();
    deal->name(std::optional<std::string>("Pontoon rental"));
    deal->prefix(std::optional<std::string>("2_"));
    deal->thumb_id(17);
    deal->type(std::optional<std::string>("png"));
    deal->deal_type(std::optional<std::string>("percentage"));
    deal->dealvalue(20);

    EXPECT_EQ(row.label(deal.get()), "Pontoon rental");
    EXPECT_EQ(row.icon(deal.get()).toString().toStdString(), folder + "2_photo_17.png");
    EXPECT_EQ(row.iconHeight, 50);
    EXPECT_EQ(row.message(deal.get()), "20 % Discount ");
    EXPECT_EQ(row.messageStyleName, "messageStyle");
    EXPECT_EQ(row.decoratorUrl().toString(), "qrc:/src/assets/icons/rightarrow.gif");
    // Compared with a newly made RowRenderer instead of fixed colours, so a change of the default
    // doesn't break this test.
    EXPECT_EQ(row.alternatingItemColors, cvl::ui::RowRenderer().alternatingItemColors);  // the list's default

    // The same record is changed and asked again, which shows that the text is worked out from the
    // record on each call and not kept by the row.
    deal->deal_type(std::optional<std::string>("value"));
    deal->dealvalue(12.5);
    EXPECT_EQ(row.message(deal.get()), "$ 12.5 Value");
}

}  // namespace
