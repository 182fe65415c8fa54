#pragma once
// One classified ad with its picture and texts, and three actions: dial the shown number,
// open the address on the map page, write an e-mail to the advertiser.
#include <memory>

#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Screen.h"
#include "valueObjects/CustomDatatype1.h"

class classifiedDisplay : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::Picture* imgBox READ picture CONSTANT)
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::Label* call READ callLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* address READ addressLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* website READ websiteLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* diccription READ descriptionLabel CONSTANT)
    // The two labels without names: the ad's title and its price.
    Q_PROPERTY(cvl::ui::Label* heading READ headingLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* price READ priceLabel CONSTANT)

public:
    static constexpr unsigned backgroundRgb = 0xDBD6D6;

    // Pushed with the chosen ad, a CustomDatatype1.
    explicit classifiedDisplay(const Context& context, QObject* parent = nullptr);

    cvl::ui::Picture imgBox;
    cvl::ui::BusyIndicator bi;
    cvl::ui::Label call;
    cvl::ui::Label address;
    cvl::ui::Label website;
    cvl::ui::Label diccription;
    cvl::ui::Label heading;  // the two labels without names
    cvl::ui::Label price;

    // callButton and a tap on `call`: dials the number `call` shows now.
    Q_INVOKABLE void callit_clickHandler();
    // mapButton and a tap on `address`: the map page for address + " " + zip_code.
    Q_INVOKABLE void list1_clickHandler();
    // emailButton and a tap on `website`: an e-mail to the ad's address.
    Q_INVOKABLE void email_clickHandler();
    // imgBox's HTTP status, whatever it is.
    void img_httpStatus(int status);

    cvl::ui::Picture* picture() { return &imgBox; }
    cvl::ui::BusyIndicator* busyIndicator() { return &bi; }
    cvl::ui::Label* callLabel() { return &call; }
    cvl::ui::Label* addressLabel() { return &address; }
    cvl::ui::Label* websiteLabel() { return &website; }
    cvl::ui::Label* descriptionLabel() { return &diccription; }
    cvl::ui::Label* headingLabel() { return &heading; }
    cvl::ui::Label* priceLabel() { return &price; }

private:
    std::shared_ptr<cvl::CustomDatatype1> ad_;
};
