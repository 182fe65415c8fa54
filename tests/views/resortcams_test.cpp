// The camera list: its one call, its rows, the push of a camera and the store button.
#include <gtest/gtest.h>

#include <QDesktopServices>

#include "valueObjects/Web_Cams.h"
#include "views/ListScreenTest.h"
#include "views/cameraRows.h"
#include "views/livecams.h"
#include "views/resortcams.h"

namespace cvl::test {
namespace {

constexpr const char* camerasCall = "WebCamsService.getAllWeb_Cams";
constexpr const char* storeLink = "market://details?id=air.com.tallowmark.roamcoast";

// A camera as the service would send it, before it becomes a Web_Cams record. Both picture
// addresses are built from the id, so id 2 gives webcam_2_thumb.jpg and webcam_2_big.jpg, and a
// test can tell from the address which camera was used.
Value camera(int id, const char* title, const char* subtitle) {
    const std::string folder = "http://127.0.0.1:8888/custom/domain_1/image_files/webcam_" + std::to_string(id);
    return gatewayObject({{"id", Value(id)},
                          {"thumb_url", Value(folder + "_thumb.jpg")},
                          {"big_url", Value(folder + "_big.jpg")},
                          {"Title", Value(title)},
                          {"sub_title", Value(subtitle)}});
}

// Stands in for the device: takes the links the app hands over.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QStringList links;
public slots:
    void open(const QUrl& url) { links << url.toString(); }
};

// Both screens are registered under their real names, so choosing a row builds a real livecams
// screen. The transport still answers only when a test tells it to.
class ResortcamsTest : public ListScreenTest {
protected:
    void SetUp() override {
        ListScreenTest::SetUp();
        navigator.registerScreen<resortcams>(QStringLiteral("resortcams"));
        navigator.registerScreen<livecams>(QStringLiteral("livecams"));
        // From here on, Qt passes links with the market scheme to the open slot of device instead
        // of to the system. The slot is looked up by its name, so renaming it means changing this
        // string as well.
        QDesktopServices::setUrlHandler("market", &device, "open");
    }
    void TearDown() override {
        // Qt keeps the handler globally, with a pointer to device. It has to go before the fixture
        // and its device are destroyed.
        QDesktopServices::unsetUrlHandler("market");
        ListScreenTest::TearDown();
    }
    resortcams* open() {
        auto* screen = push<resortcams>(QStringLiteral("resortcams"));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Reads the titles through the list's own row renderer, so the tests compare what a row would
    // display and not just the stored fields.
    std::vector<std::string> titles(const resortcams& screen) const {
        std::vector<std::string> out;
        for (int i = 0; i < screen.resortList.count(); ++i)
            out.push_back(screen.resortList.itemRenderer().label(screen.resortList.recordAt(i).get()).toStdString());
        return out;
    }

    LinkCatcher device;
};

TEST_F(ResortcamsTest, CallsTheCameraServiceOnceWhenTheListHasBeenCreated) {
    resortcams* screen = open();
    EXPECT_EQ(screen->title(), "Live Cameras");
    // Opening the screen sends nothing. The indicator is already there, but the call waits for the
    // list to be created.
    EXPECT_EQ(transport->count(), 0u);
    EXPECT_TRUE(screen->elements.contains(&screen->bi));
    EXPECT_EQ(screen->resortList.count(), 0);

    screen->resortList.notifyCreated();
    const std::size_t call = onlyRequestTo(camerasCall);
    EXPECT_TRUE(transport->arguments(call).empty());
    // A repeated creation event while the first call is still unanswered does not send another
    // one.
    screen->resortList_creationCompleteHandler();
    EXPECT_EQ(transport->count(), 1u);
}

TEST_F(ResortcamsTest, EveryCameraGetsARowInTheOrderOfTheAnswer) {
    struct Case {
        const char* name;
        std::vector<Value> cameras;
        std::vector<std::string> titles;
    } cases[] = {
        {"none", {}, {}},
        {"three, not sorted",
         {camera(5, "Pine Point", "East shore"), camera(1, "Harbour Marina", "Fuel dock"),
          camera(3, "Main Street", "Clock tower")},
         {"Pine Point", "Harbour Marina", "Main Street"}},
        {"two with the same name", {camera(1, "Beach", "West"), camera(2, "Beach", "East")}, {"Beach", "Beach"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resortcams* screen = open();
        screen->resortList.notifyCreated();
        // The transport keeps counting across the cases, so the request of the screen just opened
        // is the last one: index 0, then 1, then 2.
        transport->replyResult(transport->count() - 1, gatewayList(c.cameras));
        // Holds for the empty answer too: the indicator goes because a result came, not because
        // there are rows to show.
        EXPECT_FALSE(screen->elements.contains(&screen->bi));
        // The rows keep the order of the answer, ids 5, 1, 3, and two cameras with the same title
        // both stay.
        EXPECT_EQ(titles(*screen), c.titles);
        for (int i = 0; i < screen->resortList.count(); ++i)
            EXPECT_TRUE(std::dynamic_pointer_cast<Web_Cams>(screen->resortList.recordAt(i)));
        navigator.popView();
    }
}

TEST_F(ResortcamsTest, ARowShowsTheThumbnailNameAndSubtitle) {
    // The row renderer works on a bare record, so it is tested here without a screen, a list or a
    // request.
    resortcamsRow row;
    auto cam = std::make_shared<Web_Cams>();
    cam->Title("Harbour Marina");
    cam->sub_title("Boat slips and the fuel dock");
    cam->thumb_url("http://127.0.0.1:8888/custom/domain_1/image_files/webcam_1_thumb.jpg");
    EXPECT_EQ(row.label(cam.get()), "Harbour Marina");
    EXPECT_EQ(row.message(cam.get()), "Boat slips and the fuel dock");
    EXPECT_EQ(row.icon(cam.get()), QUrl("http://127.0.0.1:8888/custom/domain_1/image_files/webcam_1_thumb.jpg"));
    EXPECT_EQ(row.iconWidth, 100);
    EXPECT_EQ(row.iconHeight, 100);
    EXPECT_EQ(row.decoratorUrl(), QUrl("qrc:/src/assets/icons/rightarrow.gif"));

    Web_Cams empty;  // nothing to show, and no picture to load
    EXPECT_EQ(row.label(&empty), "");
    EXPECT_TRUE(row.icon(&empty).isEmpty());
}

class ResortcamsFailure : public ResortcamsTest, public testing::WithParamInterface<Failure> {};

TEST_P(ResortcamsFailure, KeepsTheIndicatorTurningAndTheListEmpty) {
    resortcams* screen = open();
    screen->resortList.notifyCreated();
    // Index 0 is the request just sent, since each kind of failure runs with a fixture and a
    // transport of its own.
    fail(*transport, 0, GetParam());
    EXPECT_TRUE(screen->elements.contains(&screen->bi));
    EXPECT_TRUE(screen->bi.isVisible());
    EXPECT_EQ(screen->resortList.count(), 0);
    EXPECT_EQ(transport->count(), 1u);  // no retry
}

INSTANTIATE_TEST_SUITE_P(Failures, ResortcamsFailure,
                         testing::Values(Failure::Fault, Failure::HttpError, Failure::NetworkError, Failure::Garbage),
                         failureName);

TEST_F(ResortcamsTest, ChoosingACameraPushesItsPictureWithThatVeryRecord) {
    resortcams* screen = open();
    screen->resortList.notifyCreated();
    transport->replyResult(0, gatewayList({camera(1, "Harbour Marina", "Fuel dock"), camera(2, "North Beach", "West")}));
    // Takes row 1 and not row 0, so that a screen which just used the first camera would fail.
    // Holding the pointer keeps the record alive for the comparison after the push.
    const RecordPtr chosen = screen->resortList.recordAt(1);
    screen->resortList.select(1);
    processDeferredDeletes();
    ASSERT_EQ(navigator.activeViewName(), "livecams");
    auto* picture = qobject_cast<livecams*>(navigator.activeView());
    ASSERT_NE(picture, nullptr);
    // The same object is handed on, not a copy, and the picture's address below comes from its
    // big_url.
    EXPECT_EQ(picture->data().get<RecordPtr>()->get(), chosen.get());
    EXPECT_EQ(picture->camUrl.source(),
              QUrl("http://127.0.0.1:8888/custom/domain_1/image_files/webcam_2_big.jpg"));

    // Coming back makes a new list that calls again.
    navigator.popView();
    auto* again = qobject_cast<resortcams*>(navigator.activeView());
    ASSERT_NE(again, nullptr);
    // Starts empty, although the first visit had two rows: the records went with the old screen.
    EXPECT_EQ(again->resortList.count(), 0);
    again->resortList.notifyCreated();
    EXPECT_EQ(requestsTo(camerasCall).size(), 2u);
}

// The button does not depend on the camera call. It gives one link per click whether the call has
// not been sent, is pending or has been answered.
TEST_F(ResortcamsTest, TheStoreButtonHandsTheSameLinkBeforeDuringAndAfterTheCall) {
    resortcams* screen = open();
    screen->clickHandler();  // before
    screen->resortList.notifyCreated();
    screen->clickHandler();  // during
    transport->replyResult(0, gatewayList({camera(1, "Harbour Marina", "Fuel dock")}));
    screen->clickHandler();  // after
    EXPECT_EQ(device.links, QStringList(3, storeLink));
    // Handing over the link neither leaves the screen nor touches its rows, and it sends no
    // request of its own.
    EXPECT_EQ(navigator.activeView(), screen);
    EXPECT_EQ(screen->resortList.count(), 1);
    EXPECT_EQ(transport->count(), 1u);
}

}  // namespace
}  // namespace cvl::test

#include "resortcams_test.moc"
