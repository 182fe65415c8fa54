/*
 * Fills a detail screen from the record passed as the screen's data, and adds the title, start and
 * end for events. The base class reads properties by name, so it can show different record types;
 * the derived one needs the Event type for its dates. The click handlers open the phone link, the
 * map or the website.
 */
#include "views/EventDisplay.h"

#include <QStringList>

#include "platform/ui/RowRenderer.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/navigateToURL.h"
#include "valueObjects/Event.h"
#include "views/eventRows.h"
#include "views/getPhotoURL.h"

namespace {

// The parts that are there, joined by a blank.
QString joinPresent(std::initializer_list<QString> parts) {
    // Parts that are empty or only blanks drop out, so {" 12 Main St ", ""} gives "12 Main St"
    // with no trailing blank.
    QStringList present;
    for (const auto& part : parts)
        if (!part.trimmed().isEmpty()) present << part.trimmed();
    return present.join(QLatin1Char(' '));
}

}  // namespace

EventDetailScreen::EventDetailScreen(const Context& context, const QString& title, QObject* parent)
    : Screen(context, parent) {
    setTitle(title);
    setActionBarVisible(true);
    setBackgroundColor(QColor::fromRgb(backgroundRgb));
    // Must run before the first field call. If the data holds no record, record_ stays null and
    // the texts below come out empty.
    if (const auto* record = data().get<cvl::RecordPtr>()) record_ = *record;

    summary.setText(shown(field("description1")));
    address.setText(joinPresent({shown(field("address")), shown(field("zip_code"))}));
    call.setText(shown(field("phone")));
    website.setText(shown(field("url")));
    diccription.setText(shown(field("long_description1")));

    // Connected before the source is set, so that a status sent early still reaches the handler.
    connect(&imgBox, &cvl::ui::Picture::httpStatus, this, &EventDetailScreen::img_httpStatus);
    if (record_) imgBox.setSource(cvl::ui::addressUrl(cvl::views::getPhotoURL(*record_)));
}

QString EventDetailScreen::shown(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QString();
}

// No record and a property the type lacks both give an absent value, so callers can ask for names
// that not every record type has.
std::optional<std::string> EventDetailScreen::field(std::string_view name) const {
    if (!record_) return std::nullopt;
    const int index = record_->propertyIndex(name);
    if (index < 0) return std::nullopt;
    return record_->readProperty(static_cast<std::size_t>(index)).optionalText();
}

void EventDetailScreen::callit_clickHandler() { cvl::ui::navigateToURL(cvl::ui::telUrl(call.text())); }

void EventDetailScreen::list1_clickHandler() {
    if (auto* nav = navigator())
        nav->pushView(QStringLiteral("maplisting"),
                      cvl::Value(cvl::joinText(field("address")) + " " + cvl::joinText(field("zip_code"))));
}

void EventDetailScreen::website_clickHandler() {
    if (auto* nav = navigator()) nav->pushView(QStringLiteral("viewWebsite"), cvl::Value(field("url")));
}

// The status code is ignored: a failed load ends the busy display just as a successful one does.
void EventDetailScreen::img_httpStatus(int) { bi.setVisible(false); }

EventDisplay::EventDisplay(const Context& context, QObject* parent)
    : EventDetailScreen(context, QStringLiteral("Event Details"), parent) {
    // Null if there is no record or it is of another type; the labels are still set then, but the
    // hours stay unfilled.
    const auto* event = dynamic_cast<const cvl::Event*>(record().get());
    heading.setText(shown(field("title")));
    hoursLabel.setText(QStringLiteral("Starts"));
    const auto date = [](const cvl::DatePtr& d) { return QString::fromStdString(cvl::views::dateText(d)); };
    hoursLabel0.setText(QStringLiteral("Ends"));
    if (event) {
        hours.setText(joinPresent({date(event->start_date()), shown(field("start_time"))}));
        hours0.setText(joinPresent({date(event->end_date()), shown(field("end_time"))}));
    }
}

// The argument is not used: the result is the start date of the screen's own event, or an empty
// text without one.
QString EventDisplay::myDate(const QVariant&) const {
    const auto* event = dynamic_cast<const cvl::Event*>(record().get());
    return event ? QString::fromStdString(cvl::views::dateText(event->start_date())) : QString();
}
