#pragma once
// "Website": the pushed page address in a web view below the action bar, from 75 px (at the
// layout's density, scaled like the bar) down with the full stage height. Pushed with no address,
// or with one that is not a web address (isWebAddress), its web view loads nothing.
#include <QString>

#include "views/webPageScreen.h"

class viewWebsite : public cvl::ui::WebPageScreen {
    Q_OBJECT
public:
    static constexpr int viewPortTop = 75;

    explicit viewWebsite(const Context& context, QObject* parent = nullptr);

    // The pushed address; empty when pushed with no value.
    QString website() const { return website_; }

protected:
    void takeData() override;
    QString pageAddress() const override;
    QRect viewPortFor(const QSize& stageSize, double densityScale) const override;

private:
    QString website_;
};
