// The development site's cameras, through the app's own camera service: the seven operations
// and the pictures the cameras name.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QNetworkReply>
#include <QSignalSpy>

#include "DevSite.h"
#include "platform/remoting/QtTransport.h"
#include "platform/remoting/RewritingTransport.h"
#include "services/webcamsservice/WebCamsService.h"
#include "support/app/routingNetworkAccess.h"
#include "valueObjects/Web_Cams.h"

using namespace cvl;

namespace {

// Drives the app's camera service against a development site that the fixture starts itself, over
// real loopback HTTP. SetUp puts a rewriting transport in front of the Qt one, so calls reach the
// port the site happened to get; TearDown puts the previous default back. A test sends a call
// through the service, lets answer() run events until the reply is in, and turns record lists into
// typed cameras with cameras().
class DevSiteCamerasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Port 0 lets the system pick a free port, so test programs can run side by side; a
        // returned 0 counts as failure.
        ASSERT_NE(site.listen(0), 0);
        previous_ = Transport::defaultTransport();
        Transport::setDefault(std::make_shared<RewritingTransport>(
            std::make_shared<QtTransport>(), site.baseUrl().toString().toStdString()));
        // Built after the default transport is replaced, so it works whether a service takes the
        // default when built or at each call.
        service = std::make_unique<WebCamsService>();
    }
    void TearDown() override {
        service.reset();
        Transport::setDefault(previous_);
    }

    // The call's result once it came; fails the test on a fault when `faultExpected` is false.
    static Value answer(const PendingCallPtr& call, bool faultExpected = false) {
        QElapsedTimer clock;
        clock.start();
        // A pass handles pending events for about 50 ms at most, then the answer and the clock are
        // checked again. After 5 s the loop gives up and the expectation below fails.
        while (!call->answered() && clock.elapsed() < 5000)
            QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(call->answered());
        EXPECT_EQ(call->fault().has_value(), faultExpected) << call->fault().value_or("");
        return call->result() ? *call->result() : Value();
    }
    // Anything but a list gives an empty vector and items that are not records are skipped. A
    // record of another type stays in as a null pointer, which the caller has to check.
    static std::vector<std::shared_ptr<Web_Cams>> cameras(const Value& list) {
        std::vector<std::shared_ptr<Web_Cams>> out;
        if (const ListPtr* l = list.get<ListPtr>())
            for (const Value& v : (*l)->items)
                if (const RecordPtr* r = v.get<RecordPtr>()) out.push_back(std::dynamic_pointer_cast<Web_Cams>(*r));
        return out;
    }
    std::vector<std::shared_ptr<Web_Cams>> all() { return cameras(answer(service->getAllWeb_Cams())); }

    devsite::DevSite site;
    std::unique_ptr<WebCamsService> service;
    std::shared_ptr<Transport> previous_;
};

TEST_F(DevSiteCamerasTest, EveryCameraIsFilledAndItsTwoPicturesAreServed) {
    const auto cams = all();
    ASSERT_GE(cams.size(), 4u);
    // The pictures' addresses name port 8888 while the site listens on another one, so they are
    // fetched through a manager that was given the site's base URL.
    cvl::test::RoutingNetworkAccessManager routed(site.baseUrl());
    const std::string folder = "http://127.0.0.1:8888/custom/domain_1/image_files/";
    for (const auto& cam : cams) {
        ASSERT_TRUE(cam);
        SCOPED_TRACE(cam->Title().value_or("<no title>"));
        EXPECT_GT(cam->id(), 0);
        EXPECT_FALSE(cam->Title().value_or("").empty());
        EXPECT_FALSE(cam->sub_title().value_or("").empty());
        for (const auto& url : {cam->thumb_url(), cam->big_url()}) {
            ASSERT_TRUE(url && url->starts_with(folder)) << url.value_or("<absent>");
            std::unique_ptr<QNetworkReply> reply(routed.get(QNetworkRequest(QUrl(QString::fromStdString(*url)))));
            QSignalSpy done(reply.get(), &QNetworkReply::finished);
            // The spy sees only signals sent after it was made, so a reply that has already
            // finished is asked for directly.
            ASSERT_TRUE(reply->isFinished() || done.wait(5000));
            EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            // Bytes that are no picture decode to a null image, so a 200 with some other body
            // fails here.
            EXPECT_FALSE(QImage::fromData(reply->readAll()).isNull());
        }
    }
}

TEST_F(DevSiteCamerasTest, TheOtherOperationsGetCountPageCreateUpdateAndDelete) {
    const auto cams = all();
    ASSERT_GE(cams.size(), 3u);
    const std::int32_t total = std::int32_t(cams.size());
    EXPECT_TRUE(answer(service->count()).identical(Value(total)));

    auto byId = service->getWeb_CamsByID(cams[1]->id());
    // This operation answers one record, not a list; it is wrapped in a list of one so that
    // cameras() can convert it.
    EXPECT_EQ(cameras(makeList({answer(byId)})).at(0)->Title(), cams[1]->Title());
    EXPECT_TRUE(answer(service->getWeb_CamsByID(9999)).isNull());

    // A page: the store hands the paging arguments by position.
    const auto page = cameras(answer(service->gatewayClient().send("getWeb_Cams_paged", {Value(1), Value(2)})));
    // The start counts from 0: start 1 and size 2 give the second and third camera, hence the
    // three cameras required above.
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0]->id(), cams[1]->id());
    EXPECT_EQ(page[1]->id(), cams[2]->id());
    answer(service->gatewayClient().send("getWeb_Cams_paged", {Value(-1), Value(2)}), true);

    auto fresh = std::make_shared<Web_Cams>();
    fresh->Title("Ferry Landing");
    const Value id = answer(service->createWeb_Cams(fresh));
    // Has to stop the test on failure, because the id is dereferenced from here on.
    ASSERT_TRUE(id.is<std::int32_t>());
    EXPECT_TRUE(answer(service->count()).identical(Value(total + 1)));

    auto renamed = std::make_shared<Web_Cams>();
    renamed->id(*id.get<std::int32_t>());
    renamed->Title("Ferry Landing, north pier");
    answer(service->updateWeb_Cams(renamed));
    EXPECT_EQ(cameras(makeList({answer(service->getWeb_CamsByID(renamed->id()))})).at(0)->Title(),
              "Ferry Landing, north pier");

    answer(service->deleteWeb_Cams(*id.get<std::int32_t>()));
    answer(service->deleteWeb_Cams(*id.get<std::int32_t>()), true);  // gone already
    EXPECT_TRUE(answer(service->count()).identical(Value(total)));
    answer(service->gatewayClient().send("getWeb_CamsByID", {Value("three")}), true);
}

}  // namespace
