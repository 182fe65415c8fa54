#pragma once
#include <QObject>

// The application object: settings, the screen stack and its action bar.
class cindervalelocal : public QObject {
    Q_OBJECT
public:
    explicit cindervalelocal(QObject* parent = nullptr);
    void start();
};
