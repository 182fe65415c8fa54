#pragma once
// "Map View": the web map page of the pushed address over the whole window, without the
// action bar. The device's back key is the way out.
#include <QString>
#include <string>
#include <string_view>

#include "views/webPageScreen.h"

class maplisting : public cvl::ui::WebPageScreen {
    Q_OBJECT
public:
    explicit maplisting(const Context& context, QObject* parent = nullptr);

    // The map page for an address: the map service's page with the address as its query.
    static std::string mapPageAddress(std::string_view city);

    QString city() const { return city_; }

protected:
    void takeData() override;
    QString pageAddress() const override;
    QRect viewPortFor(const QSize& stageSize, double densityScale) const override;

private:
    QString city_;
};
