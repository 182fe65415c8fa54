/*
 * Serves the events and deals of events.json in three forms: as typed record lists through the
 * gateway, as pictures, and as web pages. The constructor reads the file once and passes each
 * entry to add(), which keeps the record and indexes its picture and page by file name. After that
 * nothing changes, so the gateway handlers and the lookups only read. The record lists are built
 * anew for each call by withDates(), which replaces the ISO date texts with date values.
 */
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <optional>

#include "ContentFiles.h"
#include "Gateway.h"
#include "Pages.h"
#include "RecordTypes.h"
#include "SampleData.h"
#include "SiteContent.h"

namespace cvl::devsite {
namespace {

// The gateway's event record; its dates are sent as dates (see withDates).
constexpr Property eventProperties[] = {
    {"legacy_id", Kind::Int},
    {"importID", Kind::Int},
    {"account_id", Kind::Int},
    {"discount_id", Kind::Text},
    {"seo_title", Kind::Text},
    {"friendly_url", Kind::Text},
    {"location_1", Kind::Int},
    {"location_2", Kind::Int},
    {"location_3", Kind::Int},
    {"location_4", Kind::Int},
    {"location_5", Kind::Int},
    {"description2", Kind::Text},
    {"description3", Kind::Text},
    {"description4", Kind::Text},
    {"description5", Kind::Text},
    {"description6", Kind::Text},
    {"description7", Kind::Text},
    {"seo_description1", Kind::Text},
    {"seo_description2", Kind::Text},
    {"seo_description3", Kind::Text},
    {"seo_description4", Kind::Text},
    {"seo_description5", Kind::Text},
    {"seo_description6", Kind::Text},
    {"seo_description7", Kind::Text},
    {"long_description2", Kind::Text},
    {"long_description3", Kind::Text},
    {"long_description4", Kind::Text},
    {"long_description5", Kind::Text},
    {"long_description6", Kind::Text},
    {"long_description7", Kind::Text},
    {"keywords1", Kind::Text},
    {"keywords2", Kind::Text},
    {"keywords3", Kind::Text},
    {"keywords4", Kind::Text},
    {"keywords5", Kind::Text},
    {"keywords6", Kind::Text},
    {"keywords7", Kind::Text},
    {"seo_keywords1", Kind::Text},
    {"seo_keywords2", Kind::Text},
    {"seo_keywords3", Kind::Text},
    {"seo_keywords4", Kind::Text},
    {"seo_keywords5", Kind::Text},
    {"seo_keywords6", Kind::Text},
    {"seo_keywords7", Kind::Text},
    {"has_start_time", Kind::Text},
    {"has_end_time", Kind::Text},
    {"end_time", Kind::Text},
    {"location", Kind::Text},
    {"zip5", Kind::Text},
    {"latitude", Kind::Number},
    {"longitude", Kind::Number},
    {"maptuning", Kind::Text},
    {"contact_name", Kind::Text},
    {"status", Kind::Text},
    {"level", Kind::Int},
    {"random_number", Kind::Int},
    {"cat_1_id", Kind::Int},
    {"parcat_1_level1_id", Kind::Int},
    {"parcat_1_level2_id", Kind::Int},
    {"parcat_1_level3_id", Kind::Int},
    {"parcat_1_level4_id", Kind::Int},
    {"cat_2_id", Kind::Int},
    {"parcat_2_level1_id", Kind::Int},
    {"parcat_2_level2_id", Kind::Int},
    {"parcat_2_level3_id", Kind::Int},
    {"parcat_2_level4_id", Kind::Int},
    {"cat_3_id", Kind::Int},
    {"parcat_3_level1_id", Kind::Int},
    {"parcat_3_level2_id", Kind::Int},
    {"parcat_3_level3_id", Kind::Int},
    {"parcat_3_level4_id", Kind::Int},
    {"cat_4_id", Kind::Int},
    {"parcat_4_level1_id", Kind::Int},
    {"parcat_4_level2_id", Kind::Int},
    {"parcat_4_level3_id", Kind::Int},
    {"parcat_4_level4_id", Kind::Int},
    {"cat_5_id", Kind::Int},
    {"parcat_5_level1_id", Kind::Int},
    {"parcat_5_level2_id", Kind::Int},
    {"parcat_5_level3_id", Kind::Int},
    {"parcat_5_level4_id", Kind::Int},
    {"fulltextsearch_keyword", Kind::Text},
    {"fulltextsearch_where", Kind::Text},
    {"recurring", Kind::Text},
    {"day", Kind::Int},
    {"dayofweek", Kind::Text},
    {"week", Kind::Text},
    {"month", Kind::Int},
    {"repeat_event", Kind::Text},
    {"number_views", Kind::Int},
    {"map_zoom", Kind::Int},
    {"package_id", Kind::Int},
    {"package_price", Kind::Number},
    {"backlink", Kind::Text},
    {"long_description1", Kind::Text},
    {"phone", Kind::Text},
    {"until_date", Kind::Text},
    {"zip_code", Kind::Text},
    {"description1", Kind::Text},
    {"renewal_date", Kind::Text},
    {"thumb_id", Kind::Int},
    {"entered", Kind::Text},
    {"type", Kind::Text},
    {"image_id", Kind::Int},
    {"url", Kind::Text},
    {"id", Kind::Int},
    {"title", Kind::Text},
    {"end_date", Kind::Text},
    {"updated", Kind::Text},
    {"address", Kind::Text},
    {"email", Kind::Text},
    {"prefix", Kind::Text},
    {"start_time", Kind::Text},
    {"start_date", Kind::Text},
};
// These names must match the property table above exactly, since withDates() compares them as text
// and a name that differs is simply never converted. The properties are Kind::Text there because
// the JSON file holds them as ISO text. start_time and end_time are not listed and stay text.
constexpr std::string_view eventDates[] = {"until_date", "renewal_date", "entered", "end_date", "updated", "start_date"};

// The gateway's deal record, "CustomDatatype".
constexpr Property dealProperties[] = {
    {"long_description1", Kind::Text},
    {"phone", Kind::Text},
    {"zip_code", Kind::Text},
    {"description1", Kind::Text},
    {"thumb_id", Kind::Int},
    {"entered", Kind::Text},
    {"deal_type", Kind::Text},
    {"type", Kind::Text},
    {"image_id", Kind::Int},
    {"url", Kind::Text},
    {"dealvalue", Kind::Number},
    {"promotion_id", Kind::Int},
    {"amount", Kind::Int},
    {"id", Kind::Int},
    {"end_date", Kind::Text},
    {"updated", Kind::Text},
    {"email", Kind::Text},
    {"address", Kind::Text},
    {"prefix", Kind::Text},
    {"conditions1", Kind::Text},
    {"name", Kind::Text},
    {"start_date", Kind::Text},
    {"random_number", Kind::Number},
};
// The same rule as for eventDates: each name is one of the Kind::Text properties of
// dealProperties.
constexpr std::string_view dealDates[] = {"entered", "end_date", "updated", "start_date"};

// Pairs the class name the client sees with the properties sent under it.
const RecordType eventType{"Event", eventProperties};
const RecordType dealType{"CustomDatatype", dealProperties};

// The records as a list, each date property holding the date its ISO text names (absent when
// the data has none or it does not read as a date).
Value withDates(const RecordType& type, std::span<const std::string_view> dates, const std::vector<QJsonObject>& records) {
    // Works in two passes per record: makeRecord() first builds it with plain texts, then the date
    // properties are overwritten in place.
    auto list = std::make_shared<List>();
    // Made once and handed to each record, so that the whole list shares one description of the
    // type.
    const TraitsPtr traits = traitsOf(type);
    for (const QJsonObject& data : records) {
        Value record = makeRecord(type, data, traits);
        // A reference into the record, so the changes below reach it; it must not be used after
        // the record is moved into the list.
        Object& object = **record.get<ObjectPtr>();
        for (std::size_t i = 0; i < object.size(); ++i) {
            const std::string_view name = object.nameAt(i);
            if (std::find(dates.begin(), dates.end(), name) == dates.end()) continue;
            // Read from the JSON data, not from the built record. Text with no offset is taken as
            // local time, so the result then depends on the machine's time zone. A missing or
            // non-text value reads as an empty string, which is no valid date.
            const QDateTime when = QDateTime::fromString(
                data.value(QString::fromUtf8(name.data(), qsizetype(name.size()))).toString(), Qt::ISODate);
            // A date is sent as milliseconds since 1970 in UTC: "1970-01-02T00:00:00Z" becomes
            // 86400000. Null replaces the text makeRecord() stored, so the client finds a date or
            // nothing, never a string.
            object.valueAt(i) = when.isValid()
                                    ? Value(std::make_shared<Date>(Date{double(when.toMSecsSinceEpoch())}))
                                    : Value(Null{});
        }
        list->items.push_back(std::move(record));
    }
    return Value(std::move(list));
}

// The gateway handlers keep a pointer to this object, so it must stay at one address and live as
// long as calls can arrive.
class EventContent : public SiteContent {
public:
    // Without the file the lists stay empty, and the operations still exist and answer empty
    // lists. An error thrown while reading the file passes on to the caller.
    explicit EventContent(const QString& dataDirectory) {
        const std::optional<QJsonObject> data = readContentFile(dataDirectory, "events.json");
        if (!data) return;
        // A missing "events" or "deals" key reads as an empty array.
        for (const QJsonValue v : data->value(QStringLiteral("events")).toArray())
            add(events_, v.toObject(), "title", QStringLiteral("Events"));
        // Deals come after events, so a deal with the same photo or page name as an event replaces
        // that event's entry.
        for (const QJsonValue v : data->value(QStringLiteral("deals")).toArray())
            add(deals_, v.toObject(), "name", QStringLiteral("Deals"));
    }

    // The gateway keeps only views of these names, which is fine for string literals. Both
    // operations take no arguments.
    void addOperations(Gateway& gateway) override {
        gateway.addOperation("EventService", "getAllEvent", 0,
                             [this](const std::vector<Value>&) { return withDates(eventType, eventDates, events_); });
        gateway.addOperation("PromotionService", "getAllPromotion", 0,
                             [this](const std::vector<Value>&) { return withDates(dealType, dealDates, deals_); });
    }

    // The pointer leads into pictures_ and stays valid because only the constructor fills that
    // table.
    const PictureLook* picture(const QString& fileName) const override {
        const auto it = pictures_.constFind(fileName);
        return it == pictures_.cend() ? nullptr : &*it;
    }

    // Each event's and deal's own web page, named by the last part of its url.
    std::optional<QByteArray> page(const QString& fileName) const override {
        // Returning nothing lets DevSite::page ask the next content part.
        const auto it = pages_.constFind(fileName);
        if (it == pages_.cend()) return std::nullopt;
        return sitePage(*it);
    }

private:
    // titleField names the property that holds the heading: "title" for events, "name" for deals.
    void add(std::vector<QJsonObject>& records, const QJsonObject& record, const char* titleField,
             const QString& category) {
        // The record is kept unchanged for the gateway; the title added below goes into a copy.
        records.push_back(record);
        const QString title = record.value(QLatin1String(titleField)).toString();
        const QColor color(record.value(QStringLiteral("color")).toString());
        const QString photo = photoFileName(record);
        // Keyed by the same photo name that the page's image link uses, so the picture is found
        // when the browser asks for it. A type other than exactly "png" gives a JPG.
        pictures_.insert(photo, PictureLook{title, record.value(QStringLiteral("icon")).toString(), color,
                                            record.value(QStringLiteral("type")).toString() == QStringLiteral("png")
                                                ? "PNG"
                                                : "JPG"});
        const QString url = record.value(QStringLiteral("url")).toString();
        // Only a url with "/pages/" in it gets a page here; a record that links elsewhere, or has
        // no url, is still listed by the gateway.
        if (const qsizetype at = url.indexOf(QStringLiteral("/pages/")); at >= 0) {
            QJsonObject shown = record;
            // sitePage() reads its heading from "title", which a deal keeps under "name".
            shown.insert(QStringLiteral("title"), title);
            // The 7 is the length of "/pages/". For "x/pages/fair.html" the match is at 1, so the
            // key is the text from 8 on, "fair.html", which is what the /pages/ route passes to
            // page().
            pages_.insert(url.mid(at + 7), SitePage{shown, category, photo, color});
        }
    }

    // Both lists keep the order of the file, which is also the order the client receives.
    std::vector<QJsonObject> events_;
    std::vector<QJsonObject> deals_;
    QHash<QString, PictureLook> pictures_;
    QHash<QString, SitePage> pages_;
};

}  // namespace

// The only way in from outside; callers hold the part as a SiteContent.
std::unique_ptr<SiteContent> makeEventContent(const QString& dataDirectory) {
    return std::make_unique<EventContent>(dataDirectory);
}

}  // namespace cvl::devsite
