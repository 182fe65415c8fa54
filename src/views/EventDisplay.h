#pragma once
// "Event Details": one event with its picture and texts, and three actions: dial the shown
// number, open the address on the map page, open the website. dealsDisplay shares the
// actions and controls through EventDetailScreen.
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Screen.h"

// A detail screen of one record: the picture under a busy indicator and the three actions,
// each run from a button and from a label.
class EventDetailScreen : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::Picture* imgBox READ picture CONSTANT)
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::Label* call READ callLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* address READ addressLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* website READ websiteLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* diccription READ descriptionLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* hours READ hoursText CONSTANT)
    Q_PROPERTY(cvl::ui::Label* hours0 READ hours0Text CONSTANT)
    Q_PROPERTY(cvl::ui::Label* hoursLabel READ hoursCaption CONSTANT)
    Q_PROPERTY(cvl::ui::Label* hoursLabel0 READ hours0Caption CONSTANT)
    // The two labels without names: the record's title and its short description.
    Q_PROPERTY(cvl::ui::Label* heading READ headingLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* summary READ summaryLabel CONSTANT)

public:
    static constexpr unsigned backgroundRgb = 0xDBD6D6;

    cvl::ui::Picture imgBox;
    cvl::ui::BusyIndicator bi;
    cvl::ui::Label call;
    cvl::ui::Label address;
    cvl::ui::Label website;
    cvl::ui::Label diccription;
    cvl::ui::Label hours;
    cvl::ui::Label hours0;
    cvl::ui::Label hoursLabel;
    cvl::ui::Label hoursLabel0;
    cvl::ui::Label heading;
    cvl::ui::Label summary;

    // callButton and a tap on `call`: dials the number `call` shows now.
    Q_INVOKABLE void callit_clickHandler();
    // mapButton and a tap on `address`: the map page for address + " " + zip_code.
    Q_INVOKABLE void list1_clickHandler();
    // websiteButton and a tap on `website`: the website screen with the record's url.
    Q_INVOKABLE void website_clickHandler();
    // imgBox's HTTP status, whatever it is.
    void img_httpStatus(int status);

    const cvl::RecordPtr& record() const { return record_; }

    cvl::ui::Picture* picture() { return &imgBox; }
    cvl::ui::BusyIndicator* busyIndicator() { return &bi; }
    cvl::ui::Label* callLabel() { return &call; }
    cvl::ui::Label* addressLabel() { return &address; }
    cvl::ui::Label* websiteLabel() { return &website; }
    cvl::ui::Label* descriptionLabel() { return &diccription; }
    cvl::ui::Label* hoursText() { return &hours; }
    cvl::ui::Label* hours0Text() { return &hours0; }
    cvl::ui::Label* hoursCaption() { return &hoursLabel; }
    cvl::ui::Label* hours0Caption() { return &hoursLabel0; }
    cvl::ui::Label* headingLabel() { return &heading; }
    cvl::ui::Label* summaryLabel() { return &summary; }

protected:
    // Keeps the record it was pushed with and fills the labels every such screen has.
    EventDetailScreen(const Context& context, const QString& title, QObject* parent);

    // The record's text property by name; absent when unset or not a property of the record.
    std::optional<std::string> field(std::string_view name) const;
    static QString shown(const std::optional<std::string>& text);

private:
    cvl::RecordPtr record_;
};

class EventDisplay : public EventDetailScreen {
    Q_OBJECT

public:
    // Pushed with the chosen Event.
    explicit EventDisplay(const Context& context, QObject* parent = nullptr);

    // The start date text of the screen's event; the argument is not read.
    Q_INVOKABLE QString myDate(const QVariant& item = {}) const;
};
