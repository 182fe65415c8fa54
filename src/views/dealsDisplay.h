#pragma once
// "Deal": one deal with its picture, its discount or value and its end date, and the three
// actions of the event details.
#include "views/EventDisplay.h"

class dealsDisplay : public EventDetailScreen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::Label* hoursLabel1 READ hours1Caption CONSTANT)
    Q_PROPERTY(cvl::ui::Label* typeLable READ typeCaption CONSTANT)
    Q_PROPERTY(cvl::ui::Label* typeLable2 READ type2Caption CONSTANT)

public:
    // Pushed with the chosen CustomDatatype.
    explicit dealsDisplay(const Context& context, QObject* parent = nullptr);

    cvl::ui::Label hoursLabel1;
    cvl::ui::Label typeLable;
    cvl::ui::Label typeLable2;

    // The end date text of the screen's deal; the argument is not read.
    Q_INVOKABLE QString myDate(const QVariant& item = {}) const;
    // The discount or value text of the screen's deal; the argument is not read.
    Q_INVOKABLE QString myType(const QVariant& item = {}) const;

    cvl::ui::Label* hours1Caption() { return &hoursLabel1; }
    cvl::ui::Label* typeCaption() { return &typeLable; }
    cvl::ui::Label* type2Caption() { return &typeLable2; }
};
