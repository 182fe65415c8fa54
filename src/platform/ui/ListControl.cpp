/*
 * Turns a provider value into list rows. setDataProvider() unpacks the records, drops the
 * selection and passes them to RecordListModel, whose data() asks the renderer for a role's value
 * when a view reads it. follow() feeds the same path from a Responder's results. setViewLayout()
 * hands the model the row count and pixel size with which setRecords() requests photos ahead of
 * the views.
 */
#include "platform/ui/ListControl.h"

#include <QtMath>
#include <cmath>

#include "platform/ui/RowPhotos.h"

namespace cvl::ui {

RecordListModel::RecordListModel(const RowRenderer& renderer, QObject* parent)
    : QAbstractListModel(parent), renderer_(renderer) {}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const cvl::ValueObject* record = records_[static_cast<std::size_t>(index.row())].get();
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole: return renderer_.label(record);
    case MessageRole: return renderer_.message(record);
    case HasMessageRole: return renderer_.hasMessage();
    case IconRole: return renderer_.icon(record);
    case HasIconRole: return renderer_.hasIcon();
    case IconHeightRole: return renderer_.iconHeight;
    case DecoratorRole: return renderer_.decoratorUrl();
    case MessageStyleRole: return QString::fromStdString(renderer_.messageStyleName);
    case RowColorRole: return renderer_.rowColor(index.row());
    case IconWidthRole: return renderer_.iconWidth;
    case IconPictureRole: return RowPhotos::pictureUrl(renderer_.icon(record));
    default: return {};
    }
}

QHash<int, QByteArray> RecordListModel::roleNames() const {
    return {{LabelRole, "label"},           {MessageRole, "message"},
            {HasMessageRole, "hasMessage"}, {IconRole, "icon"},
            {HasIconRole, "hasIcon"},       {IconHeightRole, "iconHeight"},
            {DecoratorRole, "decorator"},   {MessageStyleRole, "messageStyle"},
            {RowColorRole, "rowColor"},         {IconWidthRole, "iconWidth"},
            {IconPictureRole, "iconPicture"}};
}

void RecordListModel::setRecords(std::vector<cvl::RecordPtr> records) {
    beginResetModel();
    records_ = std::move(records);
    // Photos for the first rows are requested before the reset ends, so the fetch is already under
    // way when views build those rows. Without icons, a row count or a size there is nothing to
    // ask for.
    if (renderer_.hasIcon() && photoRows_ > 0 && !photoSize_.isEmpty()) {
        QList<QUrl> photos;
        for (std::size_t i = 0; i < records_.size() && i < static_cast<std::size_t>(photoRows_); ++i)
            photos << renderer_.icon(records_[i].get());
        RowPhotos::fetchAhead(photos, photoSize_);
    }
    endResetModel();  // makes the rows
}

// A null renderer is replaced by a plain RowRenderer, so *renderer_ is valid for the model.
// Members initialise in declaration order, so renderer_ must stay declared before model_.
ListControl::ListControl(std::unique_ptr<RowRenderer> renderer, QObject* parent)
    : QObject(parent),
      renderer_(renderer ? std::move(renderer) : std::make_unique<RowRenderer>()),
      model_(new RecordListModel(*renderer_, this)) {}

ListControl::~ListControl() {
    // The listener captures this, so it must not outlive the control.
    if (followed_) followed_->removeResultListener(followId_);
}

void ListControl::follow(cvl::Responder& responder) {
    if (followed_) followed_->removeResultListener(followId_);
    followed_ = &responder;
    followId_ = responder.addResultListener([this](const cvl::Value& result) { setDataProvider(result); });
    // Shows the responder's last result at once instead of waiting for the next one.
    setDataProvider(responder.lastResult());
}

void ListControl::setDataProvider(const cvl::Value& provider) {
    provider_ = provider;
    std::vector<cvl::RecordPtr> records;
    if (const auto* list = provider.get<cvl::ListPtr>()) {
        records.reserve((*list)->items.size());
        for (const cvl::Value& item : (*list)->items) {
            const auto* record = item.get<cvl::RecordPtr>();
            // An item that is no record still takes a row, as null, so row numbers keep matching
            // list positions.
            records.push_back(record ? *record : nullptr);
        }
    }
    const bool hadSelection = selectedIndex_ != -1;
    // Cleared before the model resets, so code reacting to the reset can't read an index into the
    // old records. Only selectedIndexChanged reports this; change() is left to select().
    selectedIndex_ = -1;
    model_->setRecords(std::move(records));
    if (hadSelection) emit selectedIndexChanged();
    emit dataProviderChanged();
}

cvl::RecordPtr ListControl::recordAt(int row) const {
    if (row < 0 || row >= count()) return nullptr;
    return model_->records()[static_cast<std::size_t>(row)];
}

void ListControl::setViewLayout(qreal density, qreal pixelRatio, qreal height) {
    const RowRenderer& renderer = *renderer_;
    // As RecordRow sizes its icon box and its source size, which Qt multiplies by the device
    // pixel ratio when it asks the photo provider.
    const qreal iconHeight = renderer.iconHeight * density;
    const qreal boxWidth = renderer.iconWidth > 0 ? renderer.iconWidth * density : iconHeight * 2;
    // With iconHeight 40, no iconWidth and density 1.5, the box is 120 by 60; a pixel ratio of 2
    // makes it 240 by 120.
    const QSize size = QSize(qMax(1, qCeil(boxWidth)), qMax(1, qCeil(iconHeight))) * pixelRatio;
    // A row is at least 56 high; one more row may show in part.
    const qreal rowHeight = qMax(qreal(1), std::round(56 * density));
    // At density 1 a height of 600 spans 10.7 rows, rounded up to 11, plus one: 12. No height
    // gives 0, which turns fetching ahead off.
    const int rows = height > 0 ? qCeil(height / rowHeight) + 1 : 0;
    model_->setPhotoLayout(rows, size);
}

void ListControl::notifyCreated() {
    if (created_) return;
    created_ = true;
    emit creationComplete();
}

void ListControl::select(int row) {
    // Selecting the current row again emits nothing.
    if (row < 0 || row >= count() || row == selectedIndex_) return;
    selectedIndex_ = row;
    emit selectedIndexChanged();
    emit change();
}

}  // namespace cvl::ui
