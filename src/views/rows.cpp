/*
 * Sets up the directory's rows and the shared sponsored row by naming the item properties to show
 * and supplying functions for computed icons and messages.
 */
#include "views/rows.h"

#include "views/getPhotoURL.h"

listingCategoriesRow::listingCategoriesRow() {
    labelField = "title1";
    decorator = rightArrowDecorator;
}

listSubCategoriesRow::listSubCategoriesRow() {
    labelField = "title1";
    decorator = rightArrowDecorator;
}

listingResultsRow::listingResultsRow() {
    labelField = "title";
    messageField = "phone";
    messageStyleName = "messageStyle";
    // The lambda keeps this row's address, so a copied or moved row would still call the original.
    iconFunction = [this](const cvl::ValueObject& item) { return getPhotoURL(item); };
    iconHeight = 50;
    decorator = rightArrowDecorator;
}

std::string listingResultsRow::getPhotoURL(const cvl::ValueObject& item) const {
    return cvl::views::getPhotoURL(item);
}

SponsorRow::SponsorRow(std::string badge) {
    labelField = "title";
    // getPhotoURL is virtual and runs when the icon is asked for, after construction, so
    // EventsSponsorRow's override takes effect here.
    iconFunction = [this](const cvl::ValueObject& item) { return getPhotoURL(item); };
    iconHeight = 45;
    messageFunction = [this](const cvl::ValueObject& item) { return myMessage(item); };
    decorator = std::move(badge);
    alternatingItemColors.clear();  // every row alike
}

std::string SponsorRow::getPhotoURL(const cvl::ValueObject& item) const {
    return cvl::views::getPhotoURL(item);
}

// The same text for every item; the record is not read.
std::string SponsorRow::myMessage(const cvl::ValueObject&) const { return "Sponsor"; }

std::string EventsSponsorRow::getPhotoURL(const cvl::ValueObject& item) const {
    return cvl::views::eventsSponsorPhotoURL(item);
}
