#pragma once
// A list control's state: the records it shows (its data provider), its rows model for the
// QML list view, its selection, and the notification that its view has been created.
#include <QAbstractListModel>
#include <QObject>
#include <QSize>
#include <memory>
#include <vector>

#include "platform/core/Value.h"
#include "platform/remoting/Responder.h"
#include "platform/ui/RowRenderer.h"

namespace cvl::ui {

// One row per item of the data provider, in its order; every row drawn by the renderer.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        MessageRole,
        HasMessageRole,
        IconRole,
        HasIconRole,
        IconHeightRole,
        DecoratorRole,
        MessageStyleRole,
        RowColorRole,
        IconWidthRole,
        IconPictureRole,  // the image URL the icon loads: RowPhotos::pictureUrl of the icon
    };

    explicit RecordListModel(const RowRenderer& renderer, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRecords(std::vector<cvl::RecordPtr> records);

    // How the view draws the row photos: the rows that show at once, the size a photo is decoded
    // at (0 x 0: unknown). The first rows' photos are fetched when the records come, before the
    // rows are made.
    void setPhotoLayout(int rows, QSize size) { photoRows_ = rows; photoSize_ = size; }
    const std::vector<cvl::RecordPtr>& records() const { return records_; }

private:
    const RowRenderer& renderer_;
    std::vector<cvl::RecordPtr> records_;
    int photoRows_ = 0;
    QSize photoSize_;
};

class ListControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ model CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY dataProviderChanged)
    Q_PROPERTY(bool created READ isCreated NOTIFY creationComplete)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    explicit ListControl(std::unique_ptr<RowRenderer> renderer, QObject* parent = nullptr);
    ~ListControl() override;

    const RowRenderer& itemRenderer() const { return *renderer_; }
    RecordListModel* model() const { return model_; }

    // The list shows the records of `provider` (a list value; anything else shows nothing).
    // A new provider clears the selection without a change event.
    void setDataProvider(const cvl::Value& provider);
    const cvl::Value& dataProvider() const { return provider_; }
    // Shows the responder's latest result, now and whenever a new one arrives. The list
    // must not outlive the responder.
    void follow(cvl::Responder& responder);

    int count() const { return static_cast<int>(model_->records().size()); }
    cvl::RecordPtr recordAt(int row) const;

    bool isCreated() const { return created_; }
    // The view's density, device pixel ratio and height: from them, the rows that show at once
    // and the size their photos are decoded at (as a row's icon asks for it).
    Q_INVOKABLE void setViewLayout(qreal density, qreal pixelRatio, qreal height);

    // The view has been created (called by the QML list once); raises creationComplete.
    Q_INVOKABLE void notifyCreated();

    int selectedIndex() const { return selectedIndex_; }
    cvl::RecordPtr selectedItem() const { return recordAt(selectedIndex_); }
    // The user selected a row: raises change when the selection moves to another row.
    Q_INVOKABLE void select(int row);

signals:
    void creationComplete();
    void change();
    void selectedIndexChanged();
    void dataProviderChanged();

private:
    std::unique_ptr<RowRenderer> renderer_;
    RecordListModel* model_;
    cvl::Value provider_;
    cvl::Responder* followed_ = nullptr;
    cvl::Responder::ResultSignal::Id followId_ = 0;
    bool created_ = false;
    int selectedIndex_ = -1;
};

}  // namespace cvl::ui
