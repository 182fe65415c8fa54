#pragma once
// The home screen: eight buttons, each pushing its screen with no data.
#include <QVariantList>
#include <array>

#include "platform/ui/Screen.h"

class homeButtons;

class cindervalelocalHomeView : public cvl::ui::Screen {
    Q_OBJECT
    // One map per button in layout order: name, caption, icon, smallIcon, skin.
    Q_PROPERTY(QVariantList buttons READ buttons CONSTANT)

public:
    struct Button {
        const char* viewName;  // the screen it pushes
        const char* caption;
        const char* icon;       // 192 px
        const char* smallIcon;  // 96 px, for densities up to 1: a quarter of the decoding
    };
    static constexpr std::array<Button, 8> homeButtonTable{{
        {"listingCategories", "Business", "qrc:/src/assets/home/business.png",
         "qrc:/src/assets/home/small/business.png"},
        {"Events", "Events", "qrc:/src/assets/home/events.png",
         "qrc:/src/assets/home/small/events.png"},
        {"resortcams", "Live Cams", "qrc:/src/assets/home/livecams.png",
         "qrc:/src/assets/home/small/livecams.png"},
        {"ClassifiedTopCategory", "Classifieds", "qrc:/src/assets/home/classifieds.png",
         "qrc:/src/assets/home/small/classifieds.png"},
        {"listTrailMaps", "Trail Maps", "qrc:/src/assets/home/trailmaps.png",
         "qrc:/src/assets/home/small/trailmaps.png"},
        {"highwaylist", "Highways", "qrc:/src/assets/home/highways.png",
         "qrc:/src/assets/home/small/highways.png"},
        {"dealsList", "Deals", "qrc:/src/assets/home/deals.png",
         "qrc:/src/assets/home/small/deals.png"},
        {"contact", "Contact", "qrc:/src/assets/home/contact.png",
         "qrc:/src/assets/home/small/contact.png"},
    }};
    static constexpr unsigned backgroundRgb = 0xDBD6D6;

    explicit cindervalelocalHomeView(const Context& context, QObject* parent = nullptr);

    QVariantList buttons() const { return buttons_; }
    homeButtons* skin(int index) const;

    // A tap on button `index` (0 to 7).
    Q_INVOKABLE void button_clickHandler(int index);

private:
    std::array<homeButtons*, 8> skins_{};
    QVariantList buttons_;
};
