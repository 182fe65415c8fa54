#pragma once
// The rows of the classified lists.
#include <string>

#include "platform/ui/RowRenderer.h"

// A top category: its title1 and the arrow.
class ClassifiedTopCategoryRow : public cvl::ui::RowRenderer {
public:
    ClassifiedTopCategoryRow();
};

// A second-level category: its title1 and the arrow.
class classifiedCategorysRow : public cvl::ui::RowRenderer {
public:
    classifiedCategorysRow();
};

// An ad: its photo, its title, its price beneath and the arrow.
class classifiedListingsRow : public cvl::ui::RowRenderer {
public:
    classifiedListingsRow();
    std::string getPhotoURL(const cvl::ValueObject& item) const;
    // "$ " + the price as a number text + " "; nothing for an ad whose price was never set.
    std::string getmessadge(const cvl::ValueObject& item) const;
};
