#pragma once
// The rows of the events and deals lists, and the date and value texts they share with the
// detail screens.
#include <optional>
#include <string>

#include "platform/core/Value.h"
#include "platform/ui/RowRenderer.h"

namespace cvl::views {

// "Thu Jul 4 ": weekday, month and day of the month in local time, with one trailing blank;
// empty for no date.
std::string dateText(const DatePtr& date);

// "20 % Discount " for a "percentage" deal, "$ 12.5 Value" for any other; empty for a value
// that was never set.
std::string dealValueText(const std::optional<std::string>& dealType, double dealvalue);

}  // namespace cvl::views

// An event: its photo, its title, its start date, the arrow; rows in two alternating greys.
class EventsRow : public cvl::ui::RowRenderer {
public:
    EventsRow();
    std::string getPhotoURL(const cvl::ValueObject& item) const;
    std::string myDate(const cvl::ValueObject& item) const;
};

// A deal: its photo, its name, its discount or value, the arrow.
class dealsListRow : public cvl::ui::RowRenderer {
public:
    dealsListRow();
    std::string getPhotoURL(const cvl::ValueObject& item) const;
    std::string myValue(const cvl::ValueObject& item) const;
};
