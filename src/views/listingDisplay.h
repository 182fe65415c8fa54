#pragma once
// "Listing Details": one listing (a LesitingReturn or a sponsored AdServiseGetAll, read alike
// by property name) with its picture and texts, and three actions: dial the shown number,
// open the address on the map page, open the website. The header band is layout only.
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Screen.h"

class listingDisplay : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::Picture* imgBox READ picture CONSTANT)
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::Label* call READ callLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* address READ addressLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* website READ websiteLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* diccription READ descriptionLabel CONSTANT)
    // The two labels without names: the listing's title and its short description.
    Q_PROPERTY(cvl::ui::Label* heading READ headingLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* summary READ summaryLabel CONSTANT)

public:
    static constexpr unsigned backgroundRgb = 0xDBD6D6;

    // Pushed with the chosen record.
    explicit listingDisplay(const Context& context, QObject* parent = nullptr);

    cvl::ui::Picture imgBox;
    cvl::ui::BusyIndicator bi;
    cvl::ui::Label call;
    cvl::ui::Label address;
    cvl::ui::Label website;
    cvl::ui::Label diccription;
    cvl::ui::Label heading;  // the two labels without names
    cvl::ui::Label summary;

    // The record's text property by name; absent when unset or not a property of the record.
    std::optional<std::string> field(std::string_view name) const;

    // callButton and a tap on `call`: dials the number `call` shows now.
    Q_INVOKABLE void callit_clickHandler();
    // mapButton and a tap on `address`: the map page for address + " " + zip_code.
    Q_INVOKABLE void list1_clickHandler();
    // websiteButton and a tap on `website`: the website screen with the record's url.
    Q_INVOKABLE void website_clickHandler();
    // imgBox's HTTP status, whatever it is.
    void img_httpStatus(int status);

    cvl::ui::Picture* picture() { return &imgBox; }
    cvl::ui::BusyIndicator* busyIndicator() { return &bi; }
    cvl::ui::Label* callLabel() { return &call; }
    cvl::ui::Label* addressLabel() { return &address; }
    cvl::ui::Label* websiteLabel() { return &website; }
    cvl::ui::Label* descriptionLabel() { return &diccription; }
    cvl::ui::Label* headingLabel() { return &heading; }
    cvl::ui::Label* summaryLabel() { return &summary; }

private:
    cvl::RecordPtr record_;
};
