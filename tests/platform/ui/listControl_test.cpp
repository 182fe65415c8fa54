/*
 * Tests a list control that shows the records of a list value, set directly or taken from a remote
 * call's answer through a responder. The control is asked for count and selection, while labels,
 * decorators and row colours are read through the roles of its model, as a view would read them.
 * Calls are answered by hand with deliverResult, so each test decides whether the answer comes
 * before or after the list starts to follow. New data replaces the rows and drops the selection.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/remoting/PendingCall.h"
#include "platform/remoting/Responder.h"
#include "platform/ui/ListControl.h"
#include "views/FakeRecord.h"

namespace {

using cvl::Value;
using cvl::test::FakeRecord;
using cvl::ui::ListControl;
using cvl::ui::RecordListModel;

// Returns the renderer by unique_ptr because the control takes it over; a test that wants other
// settings changes them before moving it in.
std::unique_ptr<cvl::ui::RowRenderer> titleRow() {
    auto row = std::make_unique<cvl::ui::RowRenderer>();
    row->labelField = "title";
    row->decorator = "assets/icons/rightarrow.gif";
    return row;
}

cvl::RecordPtr named(const char* title) { return FakeRecord::make({{"title", Value(title)}}); }

// A row outside the model gives an invalid variant and so an empty string, not an error.
QString labelAt(const ListControl& list, int row) {
    return list.model()->data(list.model()->index(row), RecordListModel::LabelRole).toString();
}

TEST(ListControl, FollowsTheResponderLatestResult) {
    cvl::Responder responder;
    ListControl list(titleRow());
    list.follow(responder);
    EXPECT_EQ(list.count(), 0);

    auto call = std::make_shared<cvl::PendingCall>("op", std::vector<Value>{});
    responder.setToken(call);
    EXPECT_EQ(list.count(), 0);

    const auto b = named("B"), a = named("A");
    call->deliverResult(cvl::makeList({Value(b), Value(a)}));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(labelAt(list, 0), "B");  // the answer's order, not sorted
    EXPECT_EQ(labelAt(list, 1), "A");
    EXPECT_EQ(list.recordAt(0), b);

    // The list is not told to follow again: it follows the responder and not one call, so the
    // answer to a new token replaces the two rows, here with none.
    auto second = std::make_shared<cvl::PendingCall>("op", std::vector<Value>{});
    responder.setToken(second);
    second->deliverResult(cvl::makeList({}));
    EXPECT_EQ(list.count(), 0);
}

TEST(ListControl, FollowingAnAnsweredResponderShowsItsResultAtOnce) {
    cvl::Responder responder;
    auto call = std::make_shared<cvl::PendingCall>("op", std::vector<Value>{});
    // The answer is delivered before the token is set, and the token is set before the list
    // follows. No later notification will come, so both steps must pick up a result that is
    // already there.
    call->deliverResult(cvl::makeList({Value(named("A"))}));
    responder.setToken(call);
    ListControl list(titleRow());
    list.follow(responder);
    EXPECT_EQ(list.count(), 1);
}

TEST(ListControl, AProviderThatIsNoListShowsNothing) {
    ListControl list(titleRow());
    // Starts with one row, so that the first provider that is no list has something to clear;
    // otherwise a count of 0 would prove nothing.
    list.setDataProvider(cvl::makeList({Value(named("A"))}));
    for (const Value& provider : {Value(), Value(nullptr), Value(3), Value("text")}) {
        list.setDataProvider(provider);
        EXPECT_EQ(list.count(), 0);
    }
}

TEST(ListControl, CreationIsNotifiedOnce) {
    ListControl list(titleRow());
    // The spy is attached before the first call, as it counts only signals sent after its
    // creation.
    QSignalSpy created(&list, &ListControl::creationComplete);
    EXPECT_FALSE(list.isCreated());
    list.notifyCreated();
    list.notifyCreated();
    EXPECT_TRUE(list.isCreated());
    EXPECT_EQ(created.count(), 1);
}

TEST(ListControl, SelectionChangesOnlyWhenItMovesToAnotherRow) {
    ListControl list(titleRow());
    const auto a = named("A"), b = named("B");
    list.setDataProvider(cvl::makeList({Value(a), Value(b)}));
    QSignalSpy changes(&list, &ListControl::change);

    EXPECT_EQ(list.selectedItem(), nullptr);
    list.select(1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(list.selectedItem(), b);  // the very record
    list.select(1);
    EXPECT_EQ(changes.count(), 1);
    // Covers one below the first row, one past the last and one far beyond. Such a call is
    // ignored: it neither clears the selection nor moves it to the nearest row.
    for (int outside : {-1, 2, 99}) list.select(outside);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(list.selectedIndex(), 1);
    list.select(0);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(list.selectedItem(), a);

    // New rows clear the selection without a change.
    list.setDataProvider(cvl::makeList({Value(b)}));
    // The selected record is not in the new list, yet row 0 exists there. The index still goes to
    // -1 rather than staying at 0, which would silently select another record.
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(changes.count(), 2);
}

TEST(ListControl, RowsCarryTheRendererTextsAndAlternatingColours) {
    auto row = titleRow();
    // Two colours for three rows: the rows take them in turn, so row 2 starts over with white.
    row->alternatingItemColors = {QColor(Qt::white), QColor(Qt::gray)};
    ListControl list(std::move(row));
    list.setDataProvider(cvl::makeList({Value(named("A")), Value(named("B")), Value(named("C"))}));
    const auto* model = list.model();
    const QHash<int, QByteArray> roles = model->roleNames();
    EXPECT_EQ(roles.value(RecordListModel::LabelRole), "label");
    EXPECT_EQ(model->data(model->index(0), RecordListModel::DecoratorRole).toUrl(),
              QUrl("qrc:/src/assets/icons/rightarrow.gif"));
    // The renderer was given a decorator but no icon, and the two are reported separately.
    EXPECT_FALSE(model->data(model->index(0), RecordListModel::HasIconRole).toBool());
    EXPECT_EQ(model->data(model->index(0), RecordListModel::RowColorRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(model->data(model->index(1), RecordListModel::RowColorRole).value<QColor>(), QColor(Qt::gray));
    EXPECT_EQ(model->data(model->index(2), RecordListModel::RowColorRole).value<QColor>(), QColor(Qt::white));
    // Three rows end at index 2, so index 3 is out of range and must give no value.
    EXPECT_FALSE(model->data(model->index(3), RecordListModel::LabelRole).isValid());
}

TEST(RowRenderer, AssetPathsResolveToResourcesAndUrlsStay) {
    // A path without a scheme is placed under the app's resources; one that already has a scheme
    // passes unchanged, so resolving twice does no harm.
    EXPECT_EQ(cvl::ui::assetUrl("assets/icons/rightarrow.gif"), QUrl("qrc:/src/assets/icons/rightarrow.gif"));
    EXPECT_EQ(cvl::ui::assetUrl("http://127.0.0.1:8888/x.png"), QUrl("http://127.0.0.1:8888/x.png"));
    EXPECT_EQ(cvl::ui::assetUrl("qrc:/src/assets/a.png"), QUrl("qrc:/src/assets/a.png"));
}

TEST(RowRenderer, FieldTextsOfEachKind) {
    const auto record = FakeRecord::make({{"s", Value("x")}, {"i", Value(12)}, {"n", Value(2.5)},
                                          {"none", Value(nullptr)}, {"nan", Value(std::nan(""))}});
    EXPECT_EQ(cvl::ui::fieldText(*record, "s"), "x");
    EXPECT_EQ(cvl::ui::fieldText(*record, "i"), "12");
    EXPECT_EQ(cvl::ui::fieldText(*record, "n"), "2.5");
    // A null value, a number that is NaN and a field the record lacks all give empty text, so a
    // row does not show "nan" or "null".
    EXPECT_EQ(cvl::ui::fieldText(*record, "none"), "");
    EXPECT_EQ(cvl::ui::fieldText(*record, "nan"), "");
    EXPECT_EQ(cvl::ui::fieldText(*record, "missing"), "");
}

}  // namespace
