#pragma once
// The row classes of the directory's lists and the eight sponsored rows.
#include <string>

#include "platform/ui/RowRenderer.h"

inline constexpr const char* rightArrowDecorator = "assets/icons/rightarrow.gif";

// A category: its title1 and the arrow.
class listingCategoriesRow : public cvl::ui::RowRenderer {
public:
    listingCategoriesRow();
};

class listSubCategoriesRow : public cvl::ui::RowRenderer {
public:
    listSubCategoriesRow();
};

// A listing: its photo, its title and its phone number, and the arrow.
class listingResultsRow : public cvl::ui::RowRenderer {
public:
    listingResultsRow();
    std::string getPhotoURL(const cvl::ValueObject& item) const;
};

// A sponsored listing: its photo, its title, "Sponsor" beneath it and the sponsor badge.
class SponsorRow : public cvl::ui::RowRenderer {
public:
    explicit SponsorRow(std::string badge);
    virtual std::string getPhotoURL(const cvl::ValueObject& item) const;
    std::string myMessage(const cvl::ValueObject& item) const;
};

// The sponsored rows of the hosts, each with its badge. All but EventsSponsorRow use the
// shared photo rule.
#define CVL_DECLARE_SPONSOR_ROW(Name, Badge) \
    class Name : public SponsorRow {         \
    public:                                  \
        Name() : SponsorRow(Badge) {}        \
    };
CVL_DECLARE_SPONSOR_ROW(listingCategoriesSponsorRow, "assets/icon_sponsor.png")
CVL_DECLARE_SPONSOR_ROW(listSubCategoriesSponsorRow, "assets/icon_sponsor.png")
CVL_DECLARE_SPONSOR_ROW(ClassifiedTopCategorySponsorRow, "assets/icon_sponsor.png")
CVL_DECLARE_SPONSOR_ROW(classifiedCategorysSponsorRow, "assets/icon_sponsor.png")
CVL_DECLARE_SPONSOR_ROW(viewMapSponsorRow, "assets/icon_sponsor.jpg")
CVL_DECLARE_SPONSOR_ROW(highwayconditionsSponsorRow, "assets/icon_sponsor.jpg")
CVL_DECLARE_SPONSOR_ROW(livecamsSponsorRow, "assets/icon_sponsor.png")
#undef CVL_DECLARE_SPONSOR_ROW

// The events screen's sponsored row: its photos come from the events form of the rule.
class EventsSponsorRow : public SponsorRow {
public:
    EventsSponsorRow() : SponsorRow("assets/icon_sponsor.png") {}
    std::string getPhotoURL(const cvl::ValueObject& item) const override;
};
