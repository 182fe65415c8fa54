// The trail maps' pictures and the highway pages that the app's fixed lists name are served by
// the development site.
#include <gtest/gtest.h>

#include <QImage>
#include <QNetworkReply>
#include <QTest>
#include <memory>

#include "DevSite.h"
#include "support/app/routingNetworkAccess.h"
#include "views/highwaylist.h"
#include "views/listTrailMaps.h"
#include "views/roadRows.h"

using namespace cvl;

namespace {

// The status stays 0 when no HTTP answer came, because an unset attribute converts to 0, so a
// failed connection shows up as a wrong status.
struct Fetched {
    int status = 0;
    QByteArray body;
};

class DevSiteRoads : public ::testing::Test {
protected:
    // The site must be listening before baseUrl() is used. A fatal failure here keeps the test
    // body from running.
    void SetUp() override { ASSERT_NE(site.listen(0), 0); }

    // Waiting through qWaitFor keeps the event loop turning, which the reply needs in order to
    // finish. The reply is declared after the manager so that it is destroyed first, since Qt's
    // manager deletes the replies it still owns.
    Fetched get(const std::string& url) {
        test::RoutingNetworkAccessManager manager(site.baseUrl());
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(QString::fromStdString(url)))));
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    // The list must hold only Item records. An entry of another type becomes a null pointer in the
    // result and is not dropped.
    template <class Item> static std::vector<std::shared_ptr<Item>> items(const Value& list) {
        std::vector<std::shared_ptr<Item>> out;
        for (const Value& v : (*list.get<ListPtr>())->items) out.push_back(std::dynamic_pointer_cast<Item>(*v.get<RecordPtr>()));
        return out;
    }

    devsite::DevSite site;
};

TEST_F(DevSiteRoads, EveryTrailMapsPictureIsServed) {
    listTrailMaps screen({nullptr, QStringLiteral("listTrailMaps"), Value()});
    const auto maps = items<TrailMapItem>(screen.my_m_list);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(maps.empty());
    for (const auto& map : maps) {
        SCOPED_TRACE(*map->maplardge());
        const Fetched f = get(*map->maplardge());
        EXPECT_EQ(f.status, 200);
        // A 200 answer with a body that is no picture still fails, since fromData then gives a
        // null image.
        EXPECT_FALSE(QImage::fromData(f.body).isNull());
    }
}

TEST_F(DevSiteRoads, EveryHighwaysConditionsPageIsServed) {
    highwaylist screen({nullptr, QStringLiteral("highwaylist"), Value()});
    const auto roads = items<HighwayItem>(screen.my_r_list);
    ASSERT_FALSE(roads.empty());
    for (const auto& road : roads) {
        SCOPED_TRACE(*road->conditionsUrl());
        const Fetched f = get(*road->conditionsUrl());
        EXPECT_EQ(f.status, 200);
        // The page must name its own highway, so one general page served for each address would
        // not pass.
        EXPECT_TRUE(f.body.contains(QByteArray::fromStdString(*road->highway()))) << f.body.left(200).toStdString();
    }
    // An unknown page answers 404, which shows that the 200s above are not given to just any
    // address.
    EXPECT_EQ(get("http://127.0.0.1/pages/highway-99.html").status, 404);
}

}  // namespace
