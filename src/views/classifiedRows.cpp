/*
 * Configures the three classified rows by property name, and for ads computes the photo address
 * and price text per item.
 */
#include "views/classifiedRows.h"

#include <cmath>

#include "platform/core/NumberText.h"
#include "views/getPhotoURL.h"
#include "views/rows.h"

ClassifiedTopCategoryRow::ClassifiedTopCategoryRow() {
    labelField = "title1";
    decorator = rightArrowDecorator;
}

classifiedCategorysRow::classifiedCategorysRow() {
    labelField = "title1";
    decorator = rightArrowDecorator;
}

classifiedListingsRow::classifiedListingsRow() {
    labelField = "title";
    // Both functions capture this, so they must not outlive the row or be used from a copy of it.
    iconFunction = [this](const cvl::ValueObject& item) { return getPhotoURL(item); };
    iconHeight = 50;
    messageFunction = [this](const cvl::ValueObject& item) { return getmessadge(item); };
    messageStyleName = "messageStyle";
    decorator = rightArrowDecorator;
}

std::string classifiedListingsRow::getPhotoURL(const cvl::ValueObject& item) const {
    // The qualification matters: a bare getPhotoURL would find this member and recurse forever.
    return cvl::views::getPhotoURL(item);
}

std::string classifiedListingsRow::getmessadge(const cvl::ValueObject& item) const {
    const int index = item.propertyIndex("classified_price");
    if (index < 0) return {};
    const cvl::Value price = item.readProperty(static_cast<std::size_t>(index));
    // A value that holds no double gives null, and NaN counts as no price too.
    const double* number = price.get<double>();
    if (!number || std::isnan(*number)) return {};
    return "$ " + cvl::numberText(*number) + " ";
}
