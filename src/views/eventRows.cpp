/*
 * Turns event and deal records into the texts and pictures of list rows. The two text functions
 * take plain values instead of records, so the detail screens can call them too. Each row class
 * sets up the inherited renderer in its constructor, with a field name for the label and functions
 * that compute the icon and the message from an item. An item of another type than the row expects
 * gets an empty message.
 */
#include "views/eventRows.h"

#include <QDateTime>
#include <cmath>

#include "platform/core/NumberText.h"
#include "valueObjects/CustomDatatype.h"
#include "valueObjects/Event.h"
#include "views/getPhotoURL.h"
#include "views/rows.h"

namespace cvl::views {

std::string dateText(const DatePtr& date) {
    // Checked before the cast below, since converting NaN or an infinity to an integer is
    // undefined.
    if (!date || !std::isfinite(date->millis)) return {};
    static const char* const weekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The local time zone decides the day: 02:00 UTC on July 4 reads as July 3 at five hours
    // behind UTC.
    const QDate local = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date->millis)).toLocalTime().date();
    if (!local.isValid()) return {};
    // Qt numbers weekdays from 1 for Monday and months from 1, hence the subtractions: Thursday is
    // 4 and picks index 3, "Thu".
    return std::string(weekdays[local.dayOfWeek() - 1]) + " " + months[local.month() - 1] + " " +
           std::to_string(local.day()) + " ";
}

std::string dealValueText(const std::optional<std::string>& dealType, double dealvalue) {
    // NaN marks a value that was never set; zero is a value and still gets a text.
    if (std::isnan(dealvalue)) return {};
    // An absent type compares unequal to the literal, so it takes the dollar form below. The match
    // is case-sensitive.
    if (dealType == "percentage") return numberText(dealvalue) + " % Discount ";
    return "$ " + numberText(dealvalue) + " Value";
}

}  // namespace cvl::views

namespace {

// The record as the given type, when it is one.
template <class T> const T* as(const cvl::ValueObject& item) { return dynamic_cast<const T*>(&item); }

}  // namespace

EventsRow::EventsRow() {
    labelField = "title";
    // Captures this, so the function is tied to this very object and must not outlive it.
    iconFunction = [this](const cvl::ValueObject& item) { return getPhotoURL(item); };
    iconHeight = 45;
    messageFunction = [this](const cvl::ValueObject& item) { return myDate(item); };
    messageStyleName = "messageStyle";
    decorator = rightArrowDecorator;
    alternatingItemColors = {QColor(0xEEEEEE), QColor(0xDFDFDF)};
}

std::string EventsRow::getPhotoURL(const cvl::ValueObject& item) const { return cvl::views::getPhotoURL(item); }

std::string EventsRow::myDate(const cvl::ValueObject& item) const {
    const auto* event = as<cvl::Event>(item);
    return event ? cvl::views::dateText(event->start_date()) : std::string();
}

dealsListRow::dealsListRow() {
    labelField = "name";
    iconFunction = [this](const cvl::ValueObject& item) { return getPhotoURL(item); };
    iconHeight = 50;
    messageFunction = [this](const cvl::ValueObject& item) { return myValue(item); };
    messageStyleName = "messageStyle";
    decorator = rightArrowDecorator;
}

std::string dealsListRow::getPhotoURL(const cvl::ValueObject& item) const { return cvl::views::getPhotoURL(item); }

std::string dealsListRow::myValue(const cvl::ValueObject& item) const {
    const auto* deal = as<cvl::CustomDatatype>(item);
    return deal ? cvl::views::dealValueText(deal->deal_type(), deal->dealvalue()) : std::string();
}
