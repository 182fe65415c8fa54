#pragma once
// "Contact": the guide's own contact page, a fixed text with a phone number and an e-mail
// address, each with an action that hands it to the device.
#include <QString>

#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"

class contact : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString htmlTextAsHTML READ html CONSTANT)
    Q_PROPERTY(cvl::ui::Label* call READ callLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* email READ emailLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* hours READ hoursLabel CONSTANT)
    Q_PROPERTY(QString callButtonCaption MEMBER callButtonCaption CONSTANT)
    Q_PROPERTY(QString emailButtonCaption MEMBER emailButtonCaption CONSTANT)

public:
    static constexpr unsigned backgroundRgb = 0xDBD6D6;

    explicit contact(const Context& context, QObject* parent = nullptr);

    const QString htmlTextAsHTML;
    cvl::ui::Label call;   // the phone number
    cvl::ui::Label email;  // the e-mail address
    cvl::ui::Label hours;  // the office hours
    const QString callButtonCaption;
    const QString emailButtonCaption;

    // callButton and a tap on `call`: dials the number `call` shows (telUrl).
    Q_INVOKABLE void callit_clickHandler();
    // emailButton and a tap on `email`: writes to the address `email` shows (mailtoUrl).
    Q_INVOKABLE void email_clickHandler();

    QString html() const { return htmlTextAsHTML; }
    cvl::ui::Label* callLabel() { return &call; }
    cvl::ui::Label* emailLabel() { return &email; }
    cvl::ui::Label* hoursLabel() { return &hours; }
};
