#pragma once
// The skin of the home screen's buttons. Its state follows the pointer and the button's
// enabled flag; homeButtons.qml draws it.
//   "up", "over": the caption alone, no background or frame.
//   "down":       the rectangles hldownstroke1 and hldownstroke2 at the front of the
//                 content (drawn beneath the caption), only while the state lasts.
//   "disabled":   the whole skin at opacity 0.5.
#include <QObject>
#include <QStringList>

class homeButtons : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(QStringList content READ content NOTIFY currentStateChanged)
    Q_PROPERTY(qreal opacity READ opacity NOTIFY currentStateChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int minWidth READ minWidth CONSTANT)
    Q_PROPERTY(int minHeight READ minHeight CONSTANT)

public:
    static const QStringList& states();  // "up", "over", "down", "disabled"
    static constexpr int minimumWidth = 21;
    static constexpr int minimumHeight = 21;

    explicit homeButtons(const QString& label = {}, QObject* parent = nullptr);

    QString currentState() const;
    // Element names front to back in drawing order: the first is drawn lowest.
    QStringList content() const;
    qreal opacity() const;

    QString label() const { return label_; }
    void setLabel(const QString& label);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int minWidth() const { return minimumWidth; }
    int minHeight() const { return minimumHeight; }

    // Pointer input: hovering over the button, and pressing it (held and still inside).
    Q_INVOKABLE void setHovered(bool hovered);
    Q_INVOKABLE void setPressed(bool pressed);

signals:
    void currentStateChanged();
    void labelChanged();
    void enabledChanged();

private:
    void stateMayHaveChanged(const QString& before);

    QString label_;
    bool enabled_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};
